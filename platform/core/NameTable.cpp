#include "platform/core/NameTable.h"

#include <functional>
#include <unordered_set>

namespace gm {
namespace {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace

const std::string& NameTable::intern(std::string_view text) {
  // Nodes of an unordered set keep their address when it grows.
  static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
  if (const auto found = names.find(text); found != names.end()) return *found;
  return *names.emplace(text).first;
}

}  // namespace gm
