#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/prefs/PreferenceValue.h"
#include "platform/prefs/PreferenceWriter.h"

namespace gm {

// Int, float and string values by key. Reads and writes touch only memory and
// belong to the frame thread; flushFrame hands the frame's changes to the
// writer, which commits them in one transaction (on its thread, or at once
// where there are no threads).
class Preferences {
 public:
  // Opens (or creates) the file; a broken or unwritable file still gives a
  // working store, in memory.
  static std::unique_ptr<Preferences> openFile(const std::filesystem::path& file,
                                               PreferenceWriter::CommitMode mode = PreferenceWriter::kDefaultMode);
  static std::unique_ptr<Preferences> inMemory();
  // A store in memory holding these values and nothing else, clean (a replay's copy of a session's start).
  static std::unique_ptr<Preferences> inMemory(const std::vector<PreferenceChange>& seed);

  ~Preferences();  // everything set so far is committed first
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // A missing key, or one holding another type, reads as the fallback.
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  bool hasKey(std::string_view key) const;
  // Every key held and its value, in key order (a picture of the saved state).
  std::vector<PreferenceChange> values() const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();

  // End of frame: the changes since the last call go to the writer.
  void flushFrame();
  // Returns once everything set so far is durable; false when play is in memory.
  bool save();
  // False when the store lives in memory (no file, or the disk failed).
  bool persistent() const;
  // Grows whenever a commit reaches the file; stays 0 in memory. Lets the
  // browser copy the file to its lasting storage only when it changed.
  std::uint64_t commitsOnDisk() const;

 private:
  struct Entry {
    PreferenceValue value;
    bool dirty = false;  // listed in dirty_ until the frame is handed over
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  explicit Preferences(std::unique_ptr<PreferenceWriter> writer);
  const PreferenceValue* find(std::string_view key) const;
  template <class T>
  void set(std::string_view key, T&& value);
  void markDirty(Map::value_type& node);
  void dropHandedOverDeletes(const PreferenceBatch& batch);

  Map values_;
  std::vector<Map::value_type*> dirty_;  // node addresses stay put while the map grows
  bool clearPending_ = false;
  std::unique_ptr<PreferenceWriter> writer_;  // empty: in memory only
};

}  // namespace gm
