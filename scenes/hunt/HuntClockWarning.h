#pragma once
#include <tuple>

#include "hunt/GameController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/ui/UiText.h"

// In a hunt's last seconds the countdown's text blinks red. On the
// countdown's label, reading the level's counter from the game controller.
class HuntClockWarning : public gm::Behaviour {
 public:
  gm::Ref<Kelvo::GameController> game;

  auto references() { return std::tie(game, text_); }
  void onFirstFrame() override;
  void onLateFrame() override;

 private:
  gm::Ref<gm::UiText> text_;
  gm::Color normal_ = gm::Color::white();  // the text's own colour
  bool warned_ = false;
};
