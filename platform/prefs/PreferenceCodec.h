#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceValue.h"

struct sqlite3_stmt;

namespace gm {

// How a value is kept in a row of the preferences table: its kind, the
// value itself and a CRC-32 over key, kind and value, written together, so a
// damaged row is found on reading instead of read back wrong.
class PreferenceCodec {
 public:
  enum Kind { KindInt = 0, KindReal = 1, KindString = 2, KindFloatBits = 3 };

  struct Row {
    std::string key;
    PreferenceValue value;     // monostate: a kind this build does not know
    bool intact = true;        // false: the checksum does not match (or is missing where required)
    bool unknownKind = false;  // intact, written by a newer build: kept as it is, read as absent
    std::int64_t rowid = 0;
  };

  // Binds kind, value and checksum at the given parameter positions.
  static void bind(sqlite3_stmt* statement, int kindAt, int valueAt, int crcAt, std::string_view key,
                   const PreferenceValue& value);
  // Reads a row of "rowid, key, kind, value[, crc]"; without a checksum
  // column (a file from before checksums) rows are taken as they are.
  static Row read(sqlite3_stmt* row, bool hasChecksum);

  static std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

 private:
  static std::uint32_t checksum(std::string_view key, int kind, std::string_view payload);
  static std::string storedBytes(sqlite3_stmt* row, int column);
};

}  // namespace gm
