#pragma once
#include <string>
#include <vector>

#include "tests/architecture/SourceClasses.h"

namespace gm::test {

// One line per field that holds a reference (a Ref, a container of them, or a
// struct of the same file that holds one) in a component, or in a struct a
// component holds, and that the class's references() does not name: a copy
// made by instantiate would keep pointing into the template there.
std::vector<std::string> unlistedReferences(const std::vector<DeclaredClass>& classes);

}  // namespace gm::test
