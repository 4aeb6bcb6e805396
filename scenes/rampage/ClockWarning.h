#pragma once
#include <memory>
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "rampage_levels/GameTimer.h"
#include "rampage_levels/LevelTime.h"

// In a level's last seconds the clock's text and the time bar turn red and
// blink. On the clock's object, beside its LevelTime and GameTimer: the bar
// blinks through its tint, and a red bar is drawn over it.
class ClockWarning : public gm::Behaviour {
 public:
  void onFirstFrame() override;
  void onLateFrame() override;
  void onGui(gm::Gui& gui) override;
  auto references() { return std::tie(clock_, text_, bar_); }

 private:
  gm::Ref<rampage::LevelTime> clock_;
  gm::Ref<gm::TextMesh> text_;
  gm::Ref<rampage::GameTimer> bar_;
  std::shared_ptr<gm::Texture> redBar_;
  gm::Color normal_ = gm::Color::white();  // the text's own colour
  bool warned_ = false;
};
