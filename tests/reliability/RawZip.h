/*
 * Builds a zip archive in memory and checks nothing it is given. add() queues entries and bytes()
 * lays them out in that order: the local header and data go into one string while the matching
 * central record goes into a second, which is appended afterwards with the end record. No output
 * is kept, so bytes() can be called again after more entries are added.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gm::test {

// Writes zip bytes field by field, so a test can make archives no zip tool
// would: lying sizes, names that differ between the two headers, encryption
// flags, zip64 sizes near 2^64. Entries are stored (not compressed).
class RawZip {
 public:
  struct Entry {
    std::string name;
    std::string data;
    std::string localName;               // empty: same as name
    std::uint64_t declaredSize = ~0ull;  // ~0: the real size
    bool zip64 = false;                  // sizes in a zip64 extra field
    bool encrypted = false;
    bool badChecksum = false;
    std::uint32_t unixMode = 0100644;
  };

  void add(Entry entry) { entries_.push_back(std::move(entry)); }

  std::string bytes() const {
    std::string out;
    std::string central;
    for (const Entry& e : entries_) {
      const auto offset = static_cast<std::uint32_t>(out.size());
      const std::uint32_t crc = crc32(e.data) ^ (e.badChecksum ? 1u : 0u);
      // Only the uncompressed size can lie; the packed size stays e.data.size(), so the next
      // header is still where a reader expects it.
      const std::uint64_t size = e.declaredSize == ~0ull ? e.data.size() : e.declaredSize;
      const std::string extra = e.zip64 ? zip64Extra(size, e.data.size()) : "";
      const std::string& local = e.localName.empty() ? e.name : e.localName;
      out += u32(0x04034b50) + u16(e.zip64 ? 45 : 20) + u16(e.encrypted ? 1 : 0) + u16(0) + u32(0) + u32(crc) +
             sizes(e, size) + u16(static_cast<std::uint16_t>(local.size())) +
             u16(static_cast<std::uint16_t>(extra.size())) + local + extra + e.data;
      // The 3 in the high byte marks a Unix host, which makes readers take the upper 16 bits of
      // the attributes as unixMode.
      central += u32(0x02014b50) + u16(3 << 8 | 45) + u16(e.zip64 ? 45 : 20) + u16(e.encrypted ? 1 : 0) + u16(0) +
                 u32(0) + u32(crc) + sizes(e, size) + u16(static_cast<std::uint16_t>(e.name.size())) +
                 u16(static_cast<std::uint16_t>(extra.size())) + u16(0) + u16(0) + u16(0) + u32(e.unixMode << 16) +
                 u32(offset) + e.name + extra;
    }
    const auto count = static_cast<std::uint16_t>(entries_.size());
    const auto centralAt = static_cast<std::uint32_t>(out.size());
    return out + central + u32(0x06054b50) + u16(0) + u16(0) + u16(count) + u16(count) +
           u32(static_cast<std::uint32_t>(central.size())) + u32(centralAt) + u16(0);
  }

  static std::uint32_t crc32(const std::string& data) {
    std::uint32_t crc = 0xffffffffu;
    for (const char c : data) {
      crc ^= static_cast<unsigned char>(c);
      // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, which applies the
      // polynomial without a branch.
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
  }

 private:
  static std::string u16(std::uint32_t v) { return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8 & 0xff)}; }
  static std::string u32(std::uint32_t v) { return u16(v & 0xffff) + u16(v >> 16); }
  static std::string u64(std::uint64_t v) {
    return u32(static_cast<std::uint32_t>(v)) + u32(static_cast<std::uint32_t>(v >> 32));
  }
  // With zip64 both 32-bit fields hold 0xffffffff, which sends a reader to the extra field.
  // Without it a declared size keeps only its low 32 bits: 2^32 + 5 is written as 5.
  static std::string sizes(const Entry& e, std::uint64_t size) {
    if (e.zip64) return u32(0xffffffffu) + u32(0xffffffffu);
    return u32(static_cast<std::uint32_t>(e.data.size())) + u32(static_cast<std::uint32_t>(size));
  }
  static std::string zip64Extra(std::uint64_t size, std::uint64_t packed) {
    return u16(0x0001) + u16(16) + u64(size) + u64(packed);
  }

  std::vector<Entry> entries_;
};

}  // namespace gm::test
