#include "rampage_levels/GameTimer.h"

#include <algorithm>

#include "platform/render/Resources.h"
#include "platform/render/gui/Gui.h"
#include "rampage_levels/Utils.h"

namespace rampage {

namespace {
constexpr const char* kClockTexture = "GamePlay/timebar_clock";
constexpr float kClockY = 0.0f;          // reference pixels from the top
constexpr float kClockOffsetY = -10.0f;  // per cent of its height
}  // namespace

void GameTimer::onCreate() {
  texture_gameplay_timebar_clock = gm::Resources::loadTexture(kClockTexture);
  texture_gameplay_timebar = gm::Resources::loadTexture("GamePlay/timebar");
  texture_gameplay_timerbar_back = gm::Resources::loadTexture("GamePlay/timebar_back");
  timebar_rect.width = Utils::getX(barWidth());
  placeBar();
}

// Placed from the screen of this frame, so the bar follows a resized window.
// The height goes through getX as well, so the bar keeps its thickness to its length.
void GameTimer::placeBar() {
  const float height = texture_gameplay_timebar ? static_cast<float>(texture_gameplay_timebar->height()) : 0.0f;
  timebar_rect.x = Utils::getX(525.0f);
  timebar_rect.y = Utils::getFitY(25.0f);
  timebar_rect.height = Utils::getX(height);
  if (!isStarted) timebar_rect.width = Utils::getX(barWidth());
}

void GameTimer::onGui(gm::Gui& gui) {
  gui.setDepth(kGuiDepth);
  placeBar();
  drawAt(gui, texture_gameplay_timerbar_back, 520.0f, 20.0f, -5.0f);
  if (isStarted && !isPaused) shrinkBar();
  if (texture_gameplay_timebar) {
    const gm::Color untinted = gui.color();
    gui.setColor(barColor);
    gui.drawTexture(timebar_rect, texture_gameplay_timebar);
    gui.setColor(untinted);
  }
  drawAt(gui, texture_gameplay_timebar_clock, 445.0f, kClockY, kClockOffsetY);
}

// A zero duration is over at once, rather than dividing by zero.
void GameTimer::SetTimeDuration(float t) {
  timeDelay = t;
  offsetx = t > 0.0f ? barWidth() / t : 0.0f;
}

void GameTimer::StartTime() {
  reset();
  start = now();
  isStarted = true;
}

void GameTimer::reset() {
  ResetTime();
  PausableClock::reset();
}

void GameTimer::ResetTime() {
  timebar_rect.width = Utils::getX(barWidth());
  start = now();
}

void GameTimer::Pause() { pause(); }

void GameTimer::Resume() { resume(); }

int GameTimer::GetElapsedTime() {
  if (!isPaused) measure();
  return static_cast<int>(seconds);
}

bool GameTimer::Toggle() { return !isPaused && toggleDue(); }

float GameTimer::clockMiddle() {
  const auto clock = gm::Resources::loadTexture(kClockTexture);
  if (!clock) return 0.0f;
  const float height = static_cast<float>(clock->height());
  return Utils::getFitY(kClockY) + 0.5f * Utils::getFitY(height + height * kClockOffsetY / 100.0f);
}

float GameTimer::barWidth() const {
  return texture_gameplay_timebar ? static_cast<float>(texture_gameplay_timebar->width()) : 0.0f;
}

void GameTimer::drawAt(gm::Gui& gui, const std::shared_ptr<gm::Texture>& texture, float x, float y, float offsetY) {
  if (!texture) return;
  const float width = static_cast<float>(texture->width());
  const float height = static_cast<float>(texture->height());
  gui.drawTexture(gm::Rect{Utils::getX(x), Utils::getFitY(y), Utils::getX(width),
                           Utils::getFitY(height + height * offsetY / 100.0f)},
                  texture);
}

// Linear from full width at the start to nothing after timeDelay seconds, and
// never below nothing once the time is over.
void GameTimer::shrinkBar() {
  if (timeDelay <= 0.0f) {
    timebar_rect.width = 0.0f;
    return;
  }
  const double elapsed = now() - start - paused_seconds;
  const float width = Utils::getX(barWidth()) - Utils::getX(offsetx) * static_cast<float>(elapsed);
  timebar_rect.width = std::max(0.0f, width);
}

}  // namespace rampage
