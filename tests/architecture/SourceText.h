#pragma once
#include <string>
#include <vector>

namespace gm::test {

// The source with comments, string and character literals and preprocessor
// lines blanked out, line breaks kept: braces and semicolons left are code.
std::string codeOnly(const std::string& source);

// The lines one under another, for a failure message.
std::string joinedLines(const std::vector<std::string>& lines);

// The pieces of a declaration between commas outside any brackets.
std::vector<std::string> splitAtTopLevelCommas(const std::string& text);

}  // namespace gm::test
