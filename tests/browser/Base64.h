#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gm::test {

// The bytes of standard base64 text (the DevTools protocol's binary form);
// characters outside the alphabet, padding among them, end the data.
std::vector<std::uint8_t> decodeBase64(const std::string& text);

}  // namespace gm::test
