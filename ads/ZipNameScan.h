#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Reads the entry names of a zip's central directory straight from its bytes.
// The zip reader turns a NUL inside a name into a space before anyone sees
// it, so a name built to be cut short by C string handling would pass as an
// innocent one; this looks at the bytes as they were sent.
class ZipNameScan {
 public:
  // Why the archive's names may not be unpacked; empty when every name is free
  // of NUL and control bytes, or when the directory cannot be found (the
  // unpack then refuses the archive itself).
  static std::string refusalFor(const std::vector<std::uint8_t>& zip);
};
