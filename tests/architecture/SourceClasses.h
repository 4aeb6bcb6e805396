#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace gm::test {

// A data member as a class body declares it (static members are left out).
struct DeclaredMember {
  std::string name;
  std::string type;
  int line = 0;
};

// A class or struct of a source, read as text: enough to see which fields a
// copy step has to know about.
struct DeclaredClass {
  std::string name;
  std::string file;  // relative to the tree's root
  int line = 0;
  std::vector<std::string> bases;  // without namespaces or template arguments
  std::vector<DeclaredMember> members;
  bool hasReferenceList = false;
  std::string referenceList;  // the body of its references()
};

// The classes one source declares, nested ones included.
std::vector<DeclaredClass> classesIn(const std::string& file, const std::string& text);

// The classes of every source in the product's folders below root.
std::vector<DeclaredClass> productClasses(const std::filesystem::path& root);

}  // namespace gm::test
