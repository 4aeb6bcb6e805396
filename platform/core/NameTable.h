#pragma once
#include <string>
#include <string_view>

namespace gm {

// Object names, each distinct text kept once for the life of the process, so
// what refers to a name (a frame record's items) stays valid after the object
// is renamed or destroyed, and a frame copies no names.
class NameTable {
 public:
  // The one stored copy of this text; never moves or goes away.
  static const std::string& intern(std::string_view text);
};

}  // namespace gm
