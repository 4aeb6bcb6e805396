/*
 * Turns JSON text into a value or into one message that says where it failed. A syntax error
 * carries a byte offset, which placeOf makes into a line and column; a number out of range carries
 * only its own digits, so numberTooLarge searches the input for them to find the place.
 */
#include "platform/services/JsonText.h"

namespace gm {
namespace {

// nlohmann names the number ("number overflow parsing '1e400'") but not where it is.
std::string numberTooLarge(std::string_view text, const std::string& message) {
  const std::size_t open = message.find('\'');
  const std::size_t close = message.rfind('\'');
  // Without a pair of quotes open equals close, so the number stays empty and the place falls back
  // to "at the top".
  const std::string number = open < close ? message.substr(open + 1, close - open - 1) : "";
  const std::size_t at = number.empty() ? std::string_view::npos : text.find(number);
  constexpr std::size_t kShown = 24;  // a number of 100,000 digits is named by its start
  const std::string shown = number.size() <= kShown ? message
                                                    : "number overflow parsing '" + number.substr(0, kShown) +
                                                          "...' (" + std::to_string(number.size()) + " characters)";
  return (at == std::string_view::npos ? std::string("at the top") : JsonText::placeOf(text, at)) + ": " + shown +
         " (beyond the range of a double)";
}

}  // namespace

JsonText JsonText::parse(std::string_view text) {
  JsonText parsed;
  try {
    parsed.value = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    parsed.error = placeOf(text, e.byte > 0 ? e.byte - 1 : 0) + ": not valid JSON";
  } catch (const nlohmann::json::exception& e) {
    parsed.error = numberTooLarge(text, withoutLibraryTag(e.what()));  // 1e400: beyond a double
  }
  return parsed;
}

// Columns count bytes, so a two-byte UTF-8 letter moves the column by two. An offset past the end
// gives the place of the end.
std::string JsonText::placeOf(std::string_view text, std::size_t byte) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    column = text[i] == '\n' ? 1 : column + 1;
    line += text[i] == '\n' ? 1 : 0;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// "[json.exception.out_of_range.406] number overflow parsing '1e400'" without the bracketed tag.
std::string JsonText::withoutLibraryTag(const char* what) {
  const std::string text = what;
  const std::size_t end = text.find("] ");
  return text.starts_with("[json.exception") && end != std::string::npos ? text.substr(end + 2) : text;
}

}  // namespace gm
