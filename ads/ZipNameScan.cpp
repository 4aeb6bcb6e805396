/*
 * Walks a zip's central directory as raw bytes. findEnd locates the end record, which gives the
 * entry count and the directory's offset; refusalFor then steps from header to header and tests
 * each name. The first bad name ends the walk with a message, while a structure that does not fit
 * ends it with an empty string.
 */
#include "ads/ZipNameScan.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLongestComment = 0xffff;

// Little-endian, so bytes 34 12 read as 0x1234. Nothing is checked here: the caller must know that
// at + 1 is inside the buffer.
std::uint32_t read16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}
std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return read16(b, at) | read16(b, at + 2) << 16;
}

// The end record, searched from the back over the longest comment it may carry.
std::size_t findEnd(const std::vector<std::uint8_t>& zip) {
  if (zip.size() < kEndSize) return zip.size();
  const std::size_t lowest = zip.size() - kEndSize > kLongestComment ? zip.size() - kEndSize - kLongestComment : 0;
  // Starting one too high lets the decrement in the condition reach offset 0 without wrapping the
  // unsigned counter: a 22-byte file tests just offset 0.
  for (std::size_t at = zip.size() - kEndSize + 1; at-- > lowest;) {
    if (read32(zip, at) == kEndSignature) return at;
  }
  return zip.size();
}

bool isControl(std::uint8_t byte) { return byte < 0x20 || byte == 0x7f; }

}  // namespace

std::string ZipNameScan::refusalFor(const std::vector<std::uint8_t>& zip) {
  const std::size_t end = findEnd(zip);
  if (end == zip.size()) return "";
  const std::uint32_t entries = read16(zip, end + 10);
  std::size_t at = read32(zip, end + 16);
  for (std::uint32_t i = 0; i < entries; ++i) {
    if (at + kCentralSize > zip.size() || read32(zip, at) != kCentralSignature) return "";
    const std::size_t nameLength = read16(zip, at + 28);
    // The extra field and the entry's comment follow the name, so a 5-byte name with neither puts
    // the next header 51 bytes on.
    const std::size_t next = at + kCentralSize + nameLength + read16(zip, at + 30) + read16(zip, at + 32);
    if (at + kCentralSize + nameLength > zip.size()) return "";
    const auto name = zip.begin() + static_cast<std::ptrdiff_t>(at + kCentralSize);
    if (std::any_of(name, name + static_cast<std::ptrdiff_t>(nameLength), isControl)) {
      return "refused entry " + std::to_string(i) + ": its name holds a NUL or control character";
    }
    at = next;
  }
  return "";
}
