/*
 * Text helpers for the checks that read C++ without compiling it. codeOnly finds the end of each
 * comment, literal or directive with one of the small scanners and overwrites that stretch with
 * spaces. Its result has the same length and line breaks as the source, so positions and line
 * numbers found in it hold for the original too.
 */
#include "tests/architecture/SourceText.h"

#include <cctype>

namespace gm::test {
namespace {

// Blanks [from, to) but its line breaks.
void blank(std::string& code, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < code.size(); ++i) {
    if (code[i] != '\n') code[i] = ' ';
  }
}

// A backslash takes the next character with it, so a directive or comment continued over a line
// break is blanked as a whole.
std::size_t endOfLine(const std::string& s, std::size_t from) {
  std::size_t i = from;
  while (i < s.size() && s[i] != '\n') i += (s[i] == '\\' && i + 1 < s.size()) ? 2 : 1;
  return i;
}

// Stops at a line break as well, so an unclosed quote spoils one line at most. The result can lie
// past the end of the text; blank() checks for that.
std::size_t endOfQuoted(const std::string& s, std::size_t from, char quote) {
  std::size_t i = from + 1;
  while (i < s.size() && s[i] != quote && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
  return i + 1;
}

// Builds the closing mark from the delimiter: R"x( is closed only by )x", so quotes and
// parentheses inside do not end it.
std::size_t endOfRawString(const std::string& s, std::size_t from) {
  const std::size_t open = s.find('(', from);
  if (open == std::string::npos) return s.size();
  const std::string close = ")" + s.substr(from + 2, open - from - 2) + "\"";
  const std::size_t end = s.find(close, open);
  return end == std::string::npos ? s.size() : end + close.size();
}

bool startsLine(const std::string& s, std::size_t at) {
  for (std::size_t i = at; i > 0; --i) {
    if (s[i - 1] == '\n') return true;
    if (s[i - 1] != ' ' && s[i - 1] != '\t') return false;
  }
  return true;
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

}  // namespace

// Decisions are read from the untouched source while only the copy is blanked, so text already
// overwritten cannot affect what follows.
std::string codeOnly(const std::string& source) {
  std::string code = source;
  std::size_t i = 0;
  while (i < source.size()) {
    const char c = source[i];
    const char next = i + 1 < source.size() ? source[i + 1] : '\0';
    std::size_t end = i;
    if (c == '/' && next == '/') {
      end = endOfLine(source, i);
    } else if (c == '/' && next == '*') {
      const std::size_t close = source.find("*/", i + 2);
      end = close == std::string::npos ? source.size() : close + 2;
    } else if (c == 'R' && next == '"' && (i == 0 || !isWordChar(source[i - 1]))) {
      end = endOfRawString(source, i);
    } else if (c == '"' || (c == '\'' && (i == 0 || !isWordChar(source[i - 1])))) {
      end = endOfQuoted(source, i, c);  // a quote after a digit separates digits
    } else if (c == '#' && startsLine(source, i)) {
      end = endOfLine(source, i);
    }
    // Nothing to blank starts here; the character stays as code.
    if (end == i) {
      ++i;
      continue;
    }
    blank(code, i, end);
    i = end;
  }
  return code;
}

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// "std::map<K, V> a, b" splits into "std::map<K, V> a" and " b". Pieces keep their spaces, and
// empty text gives one empty piece, so callers trim and test for that.
std::vector<std::string> splitAtTopLevelCommas(const std::string& text) {
  std::vector<std::string> pieces(1);
  int depth = 0;
  for (const char c : text) {
    if (c == '<' || c == '(' || c == '[' || c == '{') ++depth;
    if (c == '>' || c == ')' || c == ']' || c == '}') --depth;
    if (c == ',' && depth == 0) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace gm::test
