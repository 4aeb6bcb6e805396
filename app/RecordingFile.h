#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// Why a recording cannot be written at this path, in words, or empty when it
// can: checked before the session starts, so a refused path loses no play.
// Nothing at the path is touched.
std::string recordingPathRefusal(const std::filesystem::path& file);

// The game's analytics log in the data folder.
inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

// Why a recording may not go at this path in the data folder (the game's own
// files there, compared as resolved paths), or empty when it may.
std::string recordingDataFolderRefusal(const std::filesystem::path& file, const std::filesystem::path& dataFolder);

// Writes the whole text beside the file and then moves it into place, so an
// earlier recording there is only replaced by a whole one. False, with the
// reason, when the folder or the disk refuses it.
bool writeRecordingFile(const std::filesystem::path& file, std::string_view text, std::string& error);
