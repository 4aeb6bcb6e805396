/*
 * Formats a float through std::to_chars where the library offers it, and otherwise through a
 * search. The search prints with rising precision, parses each try back, and then chooses between
 * the scientific and the fixed spelling of the digits it found.
 */
#include "platform/core/FloatText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gm {
namespace {

bool readsBackAs(const char* text, float value) { return std::strtof(text, nullptr) == value; }

// printf's exponent form with to_chars' spelling: no '+' and no leading zero in the exponent.
std::string exponentText(const char* printed) {
  std::string text(printed);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  const int exponent = std::atoi(text.c_str() + e + 1);
  // The exponent keeps its sign and at least two digits, so 1e+010 becomes 1e+10.
  return mantissa + "e" + (exponent < 0 ? "-" : "+") + (std::abs(exponent) < 10 ? "0" : "") +
         std::to_string(std::abs(exponent));
}

}  // namespace

std::string shortestFloatText(float value) {
#if defined(__cpp_lib_to_chars)
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
#else
  return shortestFloatTextBySearch(value);
#endif
}

std::string shortestFloatTextBySearch(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  std::array<char, 64> buffer{};
  int digits = 1;
  // Nine significant digits identify every float, so the ninth needs no check and is printed after
  // the loop.
  for (; digits < 9; ++digits) {
    std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1, static_cast<double>(value));
    if (readsBackAs(buffer.data(), value)) break;
  }
  std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1, static_cast<double>(value));
  const std::string scientific = exponentText(buffer.data());
  const int exponent = value == 0.0f ? 0 : std::atoi(scientific.c_str() + scientific.find('e') + 1);
  // Keeps the same significant digits in fixed form: 0.1 has exponent -1 and gets 1 decimal,
  // "0.1", which beats "1e-01"; 1e10 gets 0 decimals and 11 characters, so "1e+10" wins.
  const int decimals = std::max(0, digits - 1 - exponent);
  std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, static_cast<double>(value));
  const std::string fixed = buffer.data();
  return fixed.size() <= scientific.size() && readsBackAs(fixed.c_str(), value) ? fixed : scientific;
}

}  // namespace gm
