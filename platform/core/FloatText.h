#pragma once
#include <string>

namespace gm {

// The shortest text that reads back as exactly this float, as std::to_chars
// writes it: fixed or scientific, whichever is shorter (fixed on a tie).
std::string shortestFloatText(float value);
// The same, found by trying precisions with printf; for standard libraries
// without a floating-point to_chars (the browser build's libc++ 13).
std::string shortestFloatTextBySearch(float value);

}  // namespace gm
