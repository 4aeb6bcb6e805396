#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace gm {

// JSON a user hands the game (a script, a settings file), parsed without
// letting an exception out: every failure is one message with its place.
struct JsonText {
  nlohmann::json value;
  std::string error;  // "line 3, column 7: not valid JSON"; empty when parsed
  bool ok() const { return error.empty(); }

  static JsonText parse(std::string_view text);
  // "line L, column C" of a byte offset into the text.
  static std::string placeOf(std::string_view text, std::size_t byte);
  // A library message without its bracketed tag.
  static std::string withoutLibraryTag(const char* what);
};

}  // namespace gm
