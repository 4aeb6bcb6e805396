/*
 * Turns a preference value into bound SQLite columns and back, with a CRC-32 over the key, the
 * kind and the value's bytes so that a damaged row can be told from a good one. bind builds a
 * payload for the value and stores its checksum; read rebuilds the payload from the row and
 * compares. Both sides must form the same bytes for a kind, or sound rows would read back as not
 * intact.
 */
#include "platform/prefs/PreferenceCodec.h"

#include <sqlite3.h>

#include <array>

#include "platform/core/BitCast.h"

namespace gm {
namespace {

std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // The subtraction gives all ones when the low bit is set and zero otherwise, so the polynomial
    // is mixed in without a branch: c = 1 becomes 0xedb88320, c = 2 becomes 1.
    for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    table[n] = c;
  }
  return table;
}

// A whole number as 8 little-endian bytes, so the checksum does not depend on how SQLite keeps it.
std::string integerBytes(std::int64_t v) {
  // 258 gives 02 01 and six zero bytes; -1 gives eight 0xff bytes.
  std::string bytes(8, '\0');
  const auto bits = static_cast<std::uint64_t>(v);
  for (std::size_t i = 0; i < 8; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xff);
  return bytes;
}

}  // namespace

// The two complements cancel between calls, so passing an earlier result as crc continues it as if
// the bytes had been joined.
std::uint32_t PreferenceCodec::crc32(std::string_view bytes, std::uint32_t crc) {
  static const std::array<std::uint32_t, 256> table = makeCrcTable();
  crc = ~crc;
  for (const char c : bytes) crc = table[(crc ^ static_cast<unsigned char>(c)) & 0xff] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t PreferenceCodec::checksum(std::string_view key, int kind, std::string_view payload) {
  std::uint32_t crc = crc32(key);
  // The explicit length keeps the zero byte; a view made from the literal alone would be empty.
  crc = crc32(std::string_view("\0", 1), crc);
  crc = crc32(integerBytes(kind), crc);
  return crc32(payload, crc);
}

void PreferenceCodec::bind(sqlite3_stmt* statement, int kindAt, int valueAt, int crcAt, std::string_view key,
                           const PreferenceValue& value) {
  int kind = KindInt;
  std::string payload;
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int64(statement, valueAt, *i);
    payload = integerBytes(*i);
  } else if (const float* f = std::get_if<float>(&value)) {
    // The float's own bits: a NaN, -0.0 or a denormal comes back exactly (SQLite keeps a NaN real as NULL).
    kind = KindFloatBits;
    // Going through the unsigned type keeps the number non-negative, as read requires: -0.0 is
    // stored as 2147483648.
    const std::int64_t bits = bitCast<std::uint32_t>(*f);
    sqlite3_bind_int64(statement, valueAt, bits);
    payload = integerBytes(bits);
  } else if (const std::string* s = std::get_if<std::string>(&value)) {
    kind = KindString;
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the statement may run after value is
    // gone.
    sqlite3_bind_text(statement, valueAt, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    payload = *s;
  }
  sqlite3_bind_int(statement, kindAt, kind);
  sqlite3_bind_int64(statement, crcAt, checksum(key, kind, payload));
}

std::string PreferenceCodec::storedBytes(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return integerBytes(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
      return integerBytes(bitCast<std::int64_t>(sqlite3_column_double(row, column)));
    case SQLITE_NULL:
      return {};
    default: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
      return std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
    }
  }
}

// Expects the columns in the order rowid, key, kind, value, checksum; the last is touched only
// when hasChecksum is set.
PreferenceCodec::Row PreferenceCodec::read(sqlite3_stmt* row, bool hasChecksum) {
  Row out;
  out.rowid = sqlite3_column_int64(row, 0);
  const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
  out.key.assign(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
  const int kind = sqlite3_column_int(row, 2);
  const int type = sqlite3_column_type(row, 3);
  std::string payload;
  if (kind == KindInt && type == SQLITE_INTEGER) {
    const std::int64_t v = sqlite3_column_int64(row, 3);
    out.value = static_cast<int>(v);
    // 4294967301 would be cut to 5, so it is marked not intact even if its checksum matches.
    out.intact = v >= INT32_MIN && v <= INT32_MAX;
    payload = integerBytes(v);
  } else if (kind == KindFloatBits && type == SQLITE_INTEGER) {
    const std::int64_t bits = sqlite3_column_int64(row, 3);
    out.value = bitCast<float>(static_cast<std::uint32_t>(bits));
    out.intact = bits >= 0 && bits <= UINT32_MAX;
    payload = integerBytes(bits);
  } else if (kind == KindReal && !hasChecksum) {
    out.value = static_cast<float>(sqlite3_column_double(row, 3));  // written before floats kept their bits
  } else if (kind == KindString && type == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 3));
    payload.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 3)));
    out.value = payload;
  } else if (kind >= KindInt && kind <= KindFloatBits) {
    out.intact = false;  // a known kind whose value has the wrong type
  } else {
    // A newer build's kind: checked over the value's bytes as they are stored.
    out.unknownKind = true;
    payload = storedBytes(row, 3);
  }
  if (!hasChecksum) return out;
  const bool stored = sqlite3_column_type(row, 4) == SQLITE_INTEGER;
  out.intact = out.intact && stored && sqlite3_column_int64(row, 4) == checksum(out.key, kind, payload);
  // On a mismatch the kind number itself may be damaged, so the row no longer counts as a newer
  // build's.
  out.unknownKind = out.unknownKind && out.intact;
  return out;
}

}  // namespace gm
