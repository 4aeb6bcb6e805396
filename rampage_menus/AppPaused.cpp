#include "rampage_menus/AppPaused.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Rect.h"
#include "platform/render/UiScale.h"
#include "platform/render/gui/Gui.h"
#include "platform/services/Screen.h"

namespace rampage {
namespace {

constexpr const char* kText = "Game paused";
constexpr float kPhoneShortSide = 390.0f;
constexpr float kFontCss = 13.0f;
constexpr float kMarginCss = 8.0f;

}  // namespace

void AppPaused::onFirstFrame() {
  if (gm::PreferenceStore::getInt("FirstTime") != 1) gm::PreferenceStore::setInt("FirstTime", 1);
}

void AppPaused::onFocusChanged(bool focused) { isPaused = !focused; }

void AppPaused::onPauseChanged(bool paused) {
  isPaused = paused;
  gm::Log::debug(paused ? "PausedTrue" : "PausedFalse");
}

// Bottom middle, where the menu has nothing on any window shape, on a dark
// panel so it reads over sky or grass; sized in a phone's CSS pixels (its
// short side 390 of them), grown with the interface size.
void AppPaused::onGui(gm::Gui& gui) {
  if (!isPaused) return;
  const auto width = static_cast<float>(gm::Screen::width()), height = static_cast<float>(gm::Screen::height());
  const float css = std::max(std::min(width, height), 1.0f) / kPhoneShortSide;
  gm::GuiStyle style;
  style.fontSize = static_cast<int>(std::lround(kFontCss * css * gm::UiScale::applied()));
  const float boxHeight = 1.8f * static_cast<float>(style.fontSize);
  const float boxWidth = 8.0f * static_cast<float>(style.fontSize);
  const float margin = kMarginCss * css;
  gui.box(gm::Rect{(width - boxWidth) * 0.5f, height - margin - boxHeight, boxWidth, boxHeight}, kText, style);
}

}  // namespace rampage
