/*
 * Finds reference fields that a component's references() does not mention, working on classes
 * already read from source text. The constructor indexes the classes by name and works out which
 * of them hold references; violations() then starts from the components among those and follows
 * held structs downward. The index and the sets keep pointers into the caller's vector, so it must
 * stay alive and unchanged while the check runs.
 */
#include "tests/architecture/ReferenceLists.h"

#include <map>
#include <regex>
#include <set>

namespace gm::test {
namespace {

class ReferenceCheck {
 public:
  explicit ReferenceCheck(const std::vector<DeclaredClass>& classes) : classes_(classes) {
    for (const DeclaredClass& c : classes_) byName_.emplace(c.name, &c);
    findHolders();
  }

  std::vector<std::string> violations() {
    for (const DeclaredClass& c : classes_) {
      if (holders_.count(&c) != 0 && isComponent(c.name, {})) check(c);
    }
    return violations_;
  }

 private:
  // Follows base names upward until one is Component. Several classes may share a name, so each of
  // them is tried. The seen set stops a name that leads back to itself from recursing for ever.
  bool isComponent(const std::string& name, std::set<std::string> seen) const {
    if (name == "Component") return true;
    if (!seen.insert(name).second) return false;
    const auto [first, last] = byName_.equal_range(name);
    for (auto it = first; it != last; ++it) {
      for (const std::string& base : it->second->bases) {
        if (isComponent(base, seen)) return true;
      }
    }
    return false;
  }

  // A holder of references declared in `file` that `type` holds by value.
  const DeclaredClass* heldStruct(const std::string& type, const std::string& file) const {
    static const std::regex word(R"(\b\w+\b)");
    for (auto it = std::sregex_iterator(type.begin(), type.end(), word); it != std::sregex_iterator(); ++it) {
      const auto [first, last] = byName_.equal_range(it->str());
      for (auto c = first; c != last; ++c) {
        const std::size_t after = static_cast<std::size_t>(it->position() + it->length());
        // A star or ampersand after the name means the struct is only pointed to:
        // "std::vector<Row>" holds Row, "Row*" does not.
        const bool byValue = type.find_first_of("*&", after) == std::string::npos;
        if (c->second->file == file && byValue && holders_.count(c->second) != 0) return c->second;
      }
    }
    return nullptr;
  }

  bool holdsReferences(const DeclaredMember& m, const DeclaredClass& owner) const {
    return m.type.find("Ref<") != std::string::npos || heldStruct(m.type, owner.file) != nullptr;
  }

  void findHolders() {
    // Repeats until a pass adds nothing, because a struct can hold another that is only recognised
    // later in the list. It ends because the set only grows and is bounded by the number of
    // classes.
    for (bool grew = true; grew;) {
      grew = false;
      for (const DeclaredClass& c : classes_) {
        if (holders_.count(&c) != 0) continue;
        for (const DeclaredMember& m : c.members) {
          if (holdsReferences(m, c)) {
            holders_.insert(&c);
            grew = true;
            break;
          }
        }
      }
    }
  }

  static bool names(const std::string& list, const std::string& name) {
    // The word boundaries keep a field named a from being found inside another name such as parts.
    return std::regex_search(list, std::regex("\\b" + name + "\\b"));
  }

  void check(const DeclaredClass& c) {
    // A struct held by several fields or components is reported once, and structs that hold each
    // other do not loop.
    if (!checked_.insert(&c).second) return;
    for (const DeclaredMember& m : c.members) {
      if (!holdsReferences(m, c)) continue;
      if (!c.hasReferenceList || !names(c.referenceList, m.name)) {
        violations_.push_back(c.file + ":" + std::to_string(m.line) + " " + c.name + "::" + m.name +
                              " holds a reference that " + c.name + "::references() does not name");
      }
      // The held struct need not be a component itself; being held by one is what makes its own
      // list matter.
      if (const DeclaredClass* held = heldStruct(m.type, c.file)) check(*held);
    }
  }

  const std::vector<DeclaredClass>& classes_;
  std::multimap<std::string, const DeclaredClass*> byName_;
  std::set<const DeclaredClass*> holders_;
  std::set<const DeclaredClass*> checked_;
  std::vector<std::string> violations_;
};

}  // namespace

std::vector<std::string> unlistedReferences(const std::vector<DeclaredClass>& classes) {
  return ReferenceCheck(classes).violations();
}

}  // namespace gm::test
