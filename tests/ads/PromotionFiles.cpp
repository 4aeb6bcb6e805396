/*
 * Builds pictures and zip archives as byte strings, and writes, reads back and lists files on
 * disk. Pictures come from stb_image_write through a callback, except the header-only PNG, which
 * is put together chunk by chunk. Zips take one of two routes: libzip writes a scratch file that
 * is read back and deleted, or the fields are laid down one by one with no say from a library. The
 * little-endian helpers serve the zip format and the big-endian one PNG, while both formats use
 * the same CRC.
 */
#include "PromotionFiles.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace adstest {
namespace {

// The stb writers may hand over a picture in several pieces, so this adds to the string behind
// `context` and never replaces it.
void append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

void put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}
// The low half goes first, so 0x04034b50 comes out as the bytes 50 4b 03 04, which begin with
// "PK".
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}
void put32BigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}
// Overwrites in place, so the length and every later offset stay valid; `at + 4` must not pass the
// end.
void patch32(std::string& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
}
std::uint32_t read32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  // The cast to an unsigned byte keeps a value of 0x80 or more from sign-extending over the bytes
  // already gathered.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path scratchFile() {
  static int counter = 0;
  // The process id keeps parallel test processes apart, the counter the calls within one process.
  return std::filesystem::temp_directory_path() /
         ("gravmoor-ads-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".zip");
}

}  // namespace

// The table, built on the first call, holds the result of eight shift steps for each byte value,
// so the loop below takes one lookup per byte. Empty input gives 0, as the two inversions cancel.
std::uint32_t crc32Of(const std::string& bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(ch)) & 0xff] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string pngPicture(int width, int height, std::uint8_t red) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = red;
    // Green follows the pixel's index and wraps at 256: pixel 300 gets 44.
    pixels[i + 1] = static_cast<std::uint8_t>(i / 4 % 256);
    pixels[i + 2] = 90;
    pixels[i + 3] = 255;
  }
  std::string out;
  stbi_write_png_to_func(append, &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

std::string jpegPicture(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 3), 120);
  std::string out;
  stbi_write_jpg_to_func(append, &out, width, height, 3, pixels.data(), 90);
  return out;
}

std::string pngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string header = "IHDR";
  put32BigEndian(header, width);
  put32BigEndian(header, height);
  // The length is given because the zero bytes would otherwise end the literal early.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
  // 13 is 4 + 4 + 5: a PNG chunk's length leaves out the four type letters, while its CRC covers
  // them, which is why `header` starts with "IHDR".
  put32BigEndian(out, 13);
  out += header;
  put32BigEndian(out, crc32Of(header));
  // Two bytes of zlib header and nothing after them, so a reader gets the claimed size but no
  // pixels.
  const std::string data = "IDAT\x78\x9c";
  put32BigEndian(out, 2);
  out += data;
  put32BigEndian(out, crc32Of(data));
  return out;
}

std::string honestZip(const std::vector<ZipFile>& files, bool deflate) {
  const std::filesystem::path file = scratchFile();
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const ZipFile& f : files) {
    // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so `files`
    // has to stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, f.data.data(), f.data.size(), 0);
    const zip_int64_t index = zip_file_add(archive, f.name.c_str(), source, ZIP_FL_ENC_RAW);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
  }
  // The archive reaches the disk here, so reading the file any earlier would miss the entries.
  zip_close(archive);
  std::string bytes = readFile(file);
  std::filesystem::remove(file);
  return bytes;
}

// Only the two uncompressed sizes are changed; the deflated data and its compressed size remain
// true. With a single entry the local header starts at byte 0, so its field offset is also the
// offset in the file.
std::string lyingZip(std::uint64_t bytes, std::uint32_t claimed) {
  std::string zip = honestZip({{"bomb.png", std::string(bytes, '\0')}}, true);
  // Sizes sit at offset 22 of the local header and 24 of the central one.
  patch32(zip, 22, claimed);
  // The end record is searched for from the back, where it lies. Its field at offset 16 gives the
  // start of the central directory, whose first record is the one entry's.
  const std::size_t end = zip.rfind("PK\x05\x06");
  const std::size_t central = read32(zip, end + 16);
  patch32(zip, central + 24, claimed);
  return zip;
}

// Local headers and data go to `out` while the matching directory records gather in `central`,
// which the format wants after all of them. Names, flags and attributes pass through unchecked,
// duplicates included; the CRC and sizes are always those of the data.
std::string rawZip(const std::vector<RawEntry>& entries) {
  std::string out;
  std::string central;
  for (const RawEntry& e : entries) {
    const std::string& local = e.localName.empty() ? e.name : e.localName;
    // Taken before the header is written, since the directory record must point at its first byte.
    // A first entry named "a" with 3 bytes of data fills 30 + 1 + 3 bytes, so the second one's
    // offset is 34.
    const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = crc32Of(e.data);
    const auto size = static_cast<std::uint32_t>(e.data.size());
    put32(out, 0x04034b50);
    put16(out, 20);
    put16(out, e.flags);
    put16(out, 0);  // stored
    put16(out, 0);
    // Day 1 in the low five bits and month 1 above them, 1 | 1 << 5; a zero day or month is no
    // valid DOS date.
    put16(out, 0x21);
    put32(out, crc);
    put32(out, size);
    put32(out, size);
    put16(out, static_cast<std::uint32_t>(local.size()));
    put16(out, 0);
    out += local;
    out += e.data;

    put32(central, 0x02014b50);
    // The 3 in the upper byte is what makes readers take the top half of the external attributes
    // as a unix mode, so an entry can pose as a symlink.
    put16(central, (3u << 8) | 20u);  // made on unix
    put16(central, 20);
    put16(central, e.flags);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0x21);
    put32(central, crc);
    put32(central, size);
    put32(central, size);
    put16(central, static_cast<std::uint32_t>(e.name.size()));
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put32(central, e.externalAttributes);
    put32(central, offset);
    central += e.name;
  }
  // Measured before the directory is appended, because the end record has to name where it starts.
  const auto centralOffset = static_cast<std::uint32_t>(out.size());
  out += central;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<std::uint32_t>(entries.size()));
  put16(out, static_cast<std::uint32_t>(entries.size()));
  put32(out, static_cast<std::uint32_t>(central.size()));
  put32(out, centralOffset);
  put16(out, 0);
  return out;
}

// Replaces an existing file's content; the parent folder must already exist.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> listTree(const std::filesystem::path& folder) {
  std::vector<std::string> paths;
  std::error_code ec;
  // The error_code forms keep the walk from throwing; a missing folder gives an empty list.
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string relative = std::filesystem::relative(it->path(), folder, ec).string();
    // is_directory follows links, so the second test keeps a link to a folder from getting the
    // slash.
    if (it->is_directory(ec) && !it->is_symlink(ec)) relative += "/";
    paths.push_back(relative);
  }
  // Directory order is unspecified, so sorting lets tests compare with a fixed list.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace adstest
