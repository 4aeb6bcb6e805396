/*
 * Two independent helpers for addresses. escapeFormUrl encodes a piece of text byte by byte for
 * use inside an address, and isOpenableAddress judges a whole address by its characters and its
 * scheme, without parsing the host or path.
 */
#include "platform/services/UrlEncoding.h"

#include <array>
#include <cctype>

namespace gm {
namespace {

bool keptAsIs(unsigned char c) { return std::isalnum(c) != 0 || c == '*' || c == '-' || c == '.' || c == '_'; }

std::string lowerScheme(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme;
  for (const char c : address.substr(0, colon)) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) == 0 && c != '+' && c != '-' && c != '.') return {};
    scheme.push_back(static_cast<char>(std::tolower(u)));
  }
  return std::isalpha(static_cast<unsigned char>(scheme[0])) != 0 ? scheme : std::string{};
}

}  // namespace

std::string escapeFormUrl(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char c : text) {
    // Unsigned, so that a byte above 0x7f indexes kHex correctly: 0xE9 becomes "%E9".
    const auto u = static_cast<unsigned char>(c);
    if (keptAsIs(u)) {
      out.push_back(c);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 0x0f]);
    }
  }
  return out;
}

bool isOpenableAddress(std::string_view address) {
  // Control characters and spaces never belong in an address handed to another program.
  for (const char c : address) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  static constexpr std::array<std::string_view, 6> kSchemes = {"http",   "https",     "mailto",
                                                               "market", "itms-apps", "amzn"};
  const std::string scheme = lowerScheme(address);
  for (const std::string_view allowed : kSchemes) {
    // Something must follow the colon: "mailto:" has 7 characters, not more than 6 + 1, and is
    // refused.
    if (scheme == allowed) return address.size() > scheme.size() + 1;
  }
  return false;
}

}  // namespace gm
