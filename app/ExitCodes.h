#pragma once

// The exit codes the README promises, in one place.
namespace exit_code {
constexpr int kDone = 0;
constexpr int kBadInput = 2;        // an option, a script, an unknown scene, an unusable data folder
constexpr int kNoWindow = 3;        // no display, or nothing to draw with
constexpr int kNoScreenshot = 4;    // the asked-for screenshot was not written
constexpr int kDataFolderBusy = 5;  // another copy uses the same data folder
constexpr int kStoppedOnError = 6;  // a fault stopped the game; its recording so far was written
}  // namespace exit_code
