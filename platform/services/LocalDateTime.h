#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace gm {

// A date and time on the device's local clock, to the second.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;

  static constexpr std::string_view kDefaultPattern = "MM/dd/yyyy HH:mm:ss";

  int dayOfMonth() const { return day; }
  // Patterns: "yyyy", "MM", "dd", "HH", "mm", "ss" (zero-padded); other characters are copied.
  std::string format(std::string_view pattern) const;
  // The default date-time text, which parse reads back.
  std::string toText() const { return format(kDefaultPattern); }
  // Reads the default text; empty for anything else or an impossible date.
  static std::optional<LocalDateTime> parse(std::string_view text);

  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

}  // namespace gm
