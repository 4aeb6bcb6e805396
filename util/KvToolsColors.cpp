// Colour names and hexadecimal colour codes of KvTools.
#include <map>

#include "util/KvTools.h"

namespace Kelvo {
namespace {

constexpr float kNibbleScale = 0.06666667f;  // one hexadecimal digit to 0..1
constexpr float kByteScale = 0.003921569f;   // two hexadecimal digits to 0..1

// Written once, before first use, and only read afterwards.
const std::map<std::string, gm::Color>& m_colors() {
  static const std::map<std::string, gm::Color> colors{
      {"red", {1, 0, 0, 1}},
      {"green", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},
      {"black", {0, 0, 0, 1}},
      {"yellow", {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
      {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"clear", {0, 0, 0, 0}},
  };
  return colors;
}

float nibble(const std::string& code, std::size_t at) { return KvTools::HexToDecimal(code[at]) * kNibbleScale; }

float byteAt(const std::string& code, std::size_t at) {
  return (KvTools::HexToDecimal(code[at]) * 16 + KvTools::HexToDecimal(code[at + 1])) * kByteScale;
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
  switch (col.size()) {
    case 4:
    case 5:
      return {nibble(col, 1), nibble(col, 2), nibble(col, 3), col.size() == 5 ? nibble(col, 4) : 1.0f};
    case 7:
    case 9:
      return {byteAt(col, 1), byteAt(col, 3), byteAt(col, 5), col.size() == 9 ? byteAt(col, 7) : 1.0f};
    default:
      return gm::Color::black();
  }
}

}  // namespace Kelvo
