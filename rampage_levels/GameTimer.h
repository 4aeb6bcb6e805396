#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "rampage_levels/PausableClock.h"

namespace rampage {

// A time bar drawn in the immediate-mode GUI pass: a back, the bar shrinking
// from the right over `timeDelay` seconds once started, and a clock picture,
// placed on the 960 x 640 reference screen (never stretched taller than
// across, so it keeps its shape in a portrait window).
class GameTimer : public gm::Behaviour, public PausableClock {
 public:
  float offsetx = 0.0f;  // reference pixels the bar loses per second
  std::shared_ptr<gm::Texture> texture_gameplay_timebar_clock;
  std::shared_ptr<gm::Texture> texture_gameplay_timebar;
  std::shared_ptr<gm::Texture> texture_gameplay_timerbar_back;
  gm::Rect timebar_rect;                    // pixels, y down from the top edge
  gm::Color barColor = gm::Color::white();  // the bar's tint (its last seconds' warning)

  static constexpr int kGuiDepth = 2;  // GUI drawn with a lower depth lies over the bar

  void onCreate() override;
  void onGui(gm::Gui& gui) override;

  void SetTimeDuration(float t);
  void StartTime();
  void reset() override;
  void ResetTime();
  void Pause();
  void Resume();
  int GetElapsedTime();
  // The clock picture's middle, pixels down from the top edge of this screen
  // (0 without the picture); known before any bar is created.
  static float clockMiddle();
  bool Toggle();

 private:
  float barWidth() const;  // the bar texture's width in pixels, 0 without one
  void placeBar();
  void drawAt(gm::Gui& gui, const std::shared_ptr<gm::Texture>& texture, float x, float y, float offsetY);
  void shrinkBar();
};

}  // namespace rampage
