/*
 * Counts a level's time down by each unpaused frame's delta and writes it to a text mesh. The
 * limit is looked up once from the stored level number, before the first text is shown.
 */
#include "rampage_levels/LevelTime.h"

#include <cmath>
#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "rampage/GamePlay.h"
#include "rampage_levels/CareerLevels.h"

namespace rampage {

void LevelTime::onFirstFrame() {
  textMesh = getComponent<gm::TextMesh>();
  setLevelTime();
  showTime();
}

void LevelTime::onFrame() {
  if (GamePlay::time_chek == 1) return;  // paused
  levelTime -= gm::Time::deltaTime();
  // Written as "not above zero" so that exactly 0 and a NaN end the time as well. The count runs
  // on below zero, so timeUp is what keeps later frames from loading the scene again.
  if (!(levelTime > 0.0f) && !timeUp) {
    timeUp = true;
    gm::PreferenceStore::setString("GameOver", "TimeUp");
    gm::PreferenceStore::save();
    engine().scenes().loadScene("Game Over");
  }
  showTime();
}

void LevelTime::setLevelTime() {
  if (const auto limit = CareerLevels::timeLimitOf(gm::PreferenceStore::getInt("Level"))) levelTime = *limit;
  gm::PreferenceStore::setInt("Time", static_cast<std::int32_t>(levelTime));
}

void LevelTime::calculateTimeValeus() {
  // These are totals and not clock digits, except for the seconds: 90 seconds left give 1.5
  // minutes, 0.025 hours and 30 seconds.
  minutes = levelTime / 60.0f;
  hours = minutes / 60.0f;
  seconds = std::fmod(levelTime, 60.0f);
}

// Text is replaced only when the shown second changes, and within the string's
// own capacity, so the clock's frames allocate nothing.
void LevelTime::showTime() {
  calculateTimeValeus();
  if (!textMesh) return;
  const std::string_view text = ClockText::format(levelTime, clock);
  if (textMesh->text != text) textMesh->text.assign(text);
}

}  // namespace rampage
