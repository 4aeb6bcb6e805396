// Colour names and hexadecimal colour codes of KvTools.
#include <array>
#include <map>
#include <string_view>

#include "util/KvTools.h"

namespace Kelvo {
namespace {

constexpr float kNibbleScale = 0.06666667f;  // one hexadecimal digit to 0..1
constexpr float kByteScale = 0.003921569f;   // two hexadecimal digits to 0..1

// Written once, before first use, and only read afterwards.
const std::map<std::string, gm::Color>& m_colors() {
  static const std::map<std::string, gm::Color> colors{
      {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},   {"yellow", {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
      {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"clear", {0, 0, 0, 0}},
  };
  return colors;
}

// A colour code's characters, one per code point of its UTF-8 text: a code's
// length counts characters, not bytes. Characters beyond ASCII are kept as NUL,
// which, like every other non-digit, reads as 0.
struct CodeCharacters {
  static constexpr std::size_t kLongestCode = 9;
  std::array<char, kLongestCode> at{};
  std::size_t length = 0;

  explicit CodeCharacters(std::string_view text) {
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if ((byte & 0xC0u) == 0x80u) continue;  // continues the code point before it
      if (length < kLongestCode) at[length] = byte < 0x80u ? c : '\0';
      ++length;
    }
  }
};

float nibble(const CodeCharacters& code, std::size_t at) { return KvTools::HexToDecimal(code.at[at]) * kNibbleScale; }

float byteAt(const CodeCharacters& code, std::size_t at) {
  return (KvTools::HexToDecimal(code.at[at]) * 16 + KvTools::HexToDecimal(code.at[at + 1])) * kByteScale;
}

}  // namespace

int KvTools::HexToDecimal(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return 0;
}

gm::Color KvTools::ParseColor(const std::string& col) {
  if (const auto named = m_colors().find(col); named != m_colors().end()) return named->second;
  if (col.empty() || col[0] != '#') return gm::Color::black();
  const CodeCharacters code(col);
  switch (code.length) {
    case 4:
    case 5:
      return {nibble(code, 1), nibble(code, 2), nibble(code, 3), code.length == 5 ? nibble(code, 4) : 1.0f};
    case 7:
    case 9:
      return {byteAt(code, 1), byteAt(code, 3), byteAt(code, 5), code.length == 9 ? byteAt(code, 7) : 1.0f};
    default:
      return gm::Color::black();
  }
}

}  // namespace Kelvo
