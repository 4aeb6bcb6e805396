#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace adstest {

// Pictures and zips for the promotion tests, made in memory.

std::string pngPicture(int width, int height, std::uint8_t red);
std::string jpegPicture(int width, int height);
// A PNG whose header claims width x height pixels, followed by no real image data.
std::string pngHeaderClaiming(std::uint32_t width, std::uint32_t height);

struct ZipFile {
  std::string name;
  std::string data;
};
// A well-formed zip made by libzip; deflated when asked.
std::string honestZip(const std::vector<ZipFile>& files, bool deflate = false);
// A zip whose one deflated entry of `bytes` zeros claims to unpack to `claimed` bytes.
std::string lyingZip(std::uint64_t bytes, std::uint32_t claimed);

// A zip written byte by byte, so entries can be anything a hostile server sends.
struct RawEntry {
  std::string name;  // the central directory's name (may hold any byte)
  std::string data;
  std::string localName;                 // empty: the same as name
  std::uint16_t flags = 0;               // bit 0: encrypted
  std::uint32_t externalAttributes = 0;  // upper 16 bits: unix mode
};
std::string rawZip(const std::vector<RawEntry>& entries);

std::uint32_t crc32Of(const std::string& bytes);
void writeFile(const std::filesystem::path& file, const std::string& bytes);
// Every path below the folder, relative to it, sorted; folders end with '/'.
std::vector<std::string> listTree(const std::filesystem::path& folder);

}  // namespace adstest
