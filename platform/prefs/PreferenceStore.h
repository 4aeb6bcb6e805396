#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/Preferences.h"

namespace gm {

// The process-wide preferences, as game code reaches them. Frame thread only.
// Until open() is called the store lives in memory, so tests start clean.
class PreferenceStore {
 public:
  static constexpr const char* kFileName = "preferences.sqlite";

  // Opens <dataFolder>/preferences.sqlite (creating the folder); the store it
  // replaces is saved and closed.
  static Preferences& open(const std::filesystem::path& dataFolder);
  // Opens the store in the application's data folder.
  static Preferences& openInDataFolder();
  // A fresh, empty store in memory.
  static Preferences& openInMemory();
  // A store in memory holding these values: nothing on disk is read or written.
  static Preferences& openInMemory(const std::vector<PreferenceChange>& seed);
  static Preferences& instance();
  static bool isOpen();
  static void close();

  static int getInt(std::string_view key, int fallback = 0) { return instance().getInt(key, fallback); }
  static float getFloat(std::string_view key, float fallback = 0.0f) { return instance().getFloat(key, fallback); }
  static std::string getString(std::string_view key, std::string_view fallback = {}) {
    return instance().getString(key, fallback);
  }
  static bool hasKey(std::string_view key) { return instance().hasKey(key); }
  static void setInt(std::string_view key, int value) { instance().setInt(key, value); }
  static void setFloat(std::string_view key, float value) { instance().setFloat(key, value); }
  static void setString(std::string_view key, std::string_view value) { instance().setString(key, value); }
  static void deleteKey(std::string_view key) { instance().deleteKey(key); }
  static void deleteAll() { instance().deleteAll(); }
  static bool save() { return instance().save(); }
  // End of frame (called by the engine): hands the frame's changes to the writer.
  static void flushFrame();
};

}  // namespace gm
