#pragma once
#include <cctype>
#include <string_view>

namespace gm {

// Tween keys and curve names are matched without regard to letter case,
// since game code writes both "EaseType" and "easetype".
inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace gm
