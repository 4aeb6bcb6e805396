/*
 * Converts local date-times to and from text through one table of field tokens. Formatting accepts
 * any pattern, while parsing follows kDefaultPattern and then checks that the date and time can
 * exist.
 */
#include "platform/services/LocalDateTime.h"

#include <array>
#include <charconv>

namespace gm {
namespace {

struct Field {
  std::string_view token;
  // A pointer to member lets the same loop read any field in format and write it in parse.
  int LocalDateTime::*member;
  int width;
};

// Matching is case-sensitive, so MM is the month and mm the minute. No token begins another, so
// the order of the table does not affect the result.
constexpr std::array<Field, 6> kFields = {{
    {"yyyy", &LocalDateTime::year, 4},
    {"MM", &LocalDateTime::month, 2},
    {"dd", &LocalDateTime::day, 2},
    {"HH", &LocalDateTime::hour, 2},
    {"mm", &LocalDateTime::minute, 2},
    {"ss", &LocalDateTime::second, 2},
}};

// The width counts digits without the sign: 7 at width 2 gives "07", and -5 at width 4 gives
// "-0005". Longer values are not cut.
void appendPadded(std::string& out, int value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (value < 0) out.push_back('-');
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

// The month must be 1 to 12 because it indexes the table. By the century rule 1900 has 28 days in
// February and 2000 has 29.
int daysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// The month is tested before daysInMonth is called, which keeps the table index in range.
bool plausible(const LocalDateTime& t) {
  return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= daysInMonth(t.year, t.month) && t.hour >= 0 &&
         t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

}  // namespace

std::string LocalDateTime::format(std::string_view pattern) const {
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    bool matched = false;
    for (const Field& field : kFields) {
      if (pattern.substr(i, field.token.size()) != field.token) continue;
      appendPadded(out, this->*field.member, field.width);
      i += field.token.size();
      matched = true;
      break;
    }
    // Text that is no token is copied one character at a time, so year 2024 and month 3 under
    // "yyyy/MM" give "2024/03".
    if (!matched) out.push_back(pattern[i++]);
  }
  return out;
}

std::optional<LocalDateTime> LocalDateTime::parse(std::string_view text) {
  LocalDateTime t;
  std::string_view pattern = kDefaultPattern;
  // One index walks the text and the other the pattern; a field moves them by its width and its
  // token length.
  std::size_t at = 0;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const Field* field = nullptr;
    for (const Field& f : kFields) {
      if (pattern.substr(i, f.token.size()) == f.token) field = &f;
    }
    if (field == nullptr) {
      if (at >= text.size() || text[at] != pattern[i]) return std::nullopt;
      ++at;
      ++i;
      continue;
    }
    const auto width = static_cast<std::size_t>(field->width);
    // Checked first so that from_chars stays inside the text.
    if (at + width > text.size()) return std::nullopt;
    int value = 0;
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + width, value);
    // Parsing stops at the first character that is not part of a number, so "1x" in a two-digit
    // field ends early and is refused.
    if (error != std::errc{} || end != begin + width) return std::nullopt;
    t.*(field->member) = value;
    at += width;
    i += field->token.size();
  }
  // Refuses leftover text after the last field, and dates such as 29 February 2023.
  if (at != text.size() || !plausible(t)) return std::nullopt;
  return t;
}

}  // namespace gm
