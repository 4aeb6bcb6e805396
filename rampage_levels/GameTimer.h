#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

// A time bar drawn in the immediate-mode GUI pass: a back, the bar shrinking
// from the right over `timeDelay` seconds once started, and a clock picture,
// placed on the 960 x 640 reference screen.
class GameTimer : public gm::Behaviour {
 public:
  double start = -1.0;  // seconds since the scene was loaded
  double startTime = -1.0;
  double seconds = -1.0;
  double start_paused_seconds = -1.0;
  double paused_seconds = -1.0;
  bool isStarted = false;
  bool isPaused = false;
  float timeDelay = 0.0f;  // the bar's full duration, seconds
  float offsetx = 0.0f;    // reference pixels the bar loses per second
  std::shared_ptr<gm::Texture> texture_gameplay_timebar_clock;
  std::shared_ptr<gm::Texture> texture_gameplay_timebar;
  std::shared_ptr<gm::Texture> texture_gameplay_timerbar_back;
  gm::Rect timebar_rect;  // pixels, y down from the top edge

  static constexpr int kGuiDepth = 2;  // GUI drawn with a lower depth lies over the bar

  void onCreate() override;
  void onGui(gm::Gui& gui) override;

  void SetTimeDuration(float t);
  void StartTime();
  void reset();
  void ResetTime();
  void Pause();
  void Resume();
  void Increment(float t);
  void Decrement(float t);
  int GetElapsedTime();
  bool Toggle();

 private:
  float barWidth() const;  // the bar texture's width in pixels, 0 without one
  void drawAt(gm::Gui& gui, const std::shared_ptr<gm::Texture>& texture, float x, float y, float offsetY);
  void shrinkBar();
};
