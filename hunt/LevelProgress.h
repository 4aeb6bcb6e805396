#pragma once

namespace Kelvo {

// The hunt campaign's stored progress. Every read is clamped to the levels
// that exist, and the unlock count never grows past the last level, so an
// old or edited store cannot send a button list or a level index past its end.
class LevelProgress {
 public:
  static constexpr int kLevelCount = 15;
  static constexpr const char* kUnlockKey = "UnlockLevel";
  static constexpr const char* kCurrentKey = "CurrentLevel";

  static int clamp(int level);
  static int UnlockLevel();   // 1..15
  static int CurrentLevel();  // 1..15
  static void setCurrentLevel(int level);
  static bool allUnlocked() { return UnlockLevel() >= kLevelCount; }
  // One more level unlocked, at most all of them; an absent count starts at 1.
  static void raiseUnlockLevel();
  // Stores 1 under either key when absent.
  static void writeDefaults();
};

}  // namespace Kelvo
