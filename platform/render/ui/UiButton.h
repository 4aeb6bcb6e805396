#pragma once
#include <memory>
#include <tuple>

#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/ui/PointerHandler.h"
#include "platform/render/ui/UiEvent.h"
#include "platform/core/Behaviour.h"
#include "platform/core/CloneMap.h"
#include "platform/input/FocusNavigator.h"

namespace gm {

class UiGraphic;

enum class ButtonTransition { None, ColorTint, SpriteSwap };

// A tappable UI control: a press and release over it raises onClick. While
// pressed its target graphic (the UiImage of its object unless set) shows the
// pressed look.
class UiButton : public Behaviour, public PointerHandler {
 public:
  bool interactable = true;
  UiEvent<> onClick;
  ButtonTransition transition = ButtonTransition::ColorTint;
  Ref<UiGraphic> targetGraphic;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color focusedColor = Color::white();  // under the keyboard and gamepad focus
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::shared_ptr<Sprite> pressedSprite;  // sprite swap
  // The back key (Escape, a gamepad's B, Back or Start) presses it while it is
  // the topmost such button shown: a dialog's Close. The game then does not see the key.
  bool pressedByBackKey = false;

  void onDisable() override;
  // A copied button starts at rest and aims at the copy of its target graphic.
  auto references() { return std::tie(targetGraphic); }
  void onCloned() override;
  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onPointerClick(const PointerEvent& event) override;

  bool isPressed() const { return pressed_; }
  // Raises onClick as a tap would (when interactable and active).
  void click();
  // The tint the target graphic is drawn with now.
  Color currentTint() const;
  UiGraphic* graphic() const;
  // This button as a target of a menu's keyboard and gamepad focus: it can
  // take the focus where a tap would reach it, and pressing it clicks it.
  FocusNavigator::Target focusTarget();
  bool isFocused() const { return focused_; }

 private:
  bool pressed_ = false;
  bool focused_ = false;
};

}  // namespace gm
