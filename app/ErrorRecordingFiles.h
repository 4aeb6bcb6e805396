#pragma once
#include <cstddef>
#include <filesystem>

// Error recordings in the data folder: each session's its own file, named by
// the local time it started ("error-recording-20270103-132020.json", then
// "-2", "-3" within the same second), so a second faulty session keeps the
// first's; only the newest few are kept.
inline constexpr const char* kErrorRecordingPrefix = "error-recording-";
inline constexpr std::size_t kKeptErrorRecordings = 5;

// A name in the folder that no error recording has yet.
std::filesystem::path newErrorRecordingFile(const std::filesystem::path& dataFolder);

// Removes all but the newest `keep` error recordings in the folder (by the time
// each was written); other files are left alone.
void keepNewestErrorRecordings(const std::filesystem::path& dataFolder, std::size_t keep = kKeptErrorRecordings);
