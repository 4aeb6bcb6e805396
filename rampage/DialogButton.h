#pragma once
#include <cstdint>
#include <memory>
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/input/FocusNavigator.h"
#include "platform/render/SpriteRenderer.h"
#include "rampage/ScreenFitReference.h"

namespace rampage {

// The rampage game's touch button: a sprite with a collider in front of the HUD
// camera. A tap that begins on it and ends on it raises TouchDown_Click_Event;
// a press shows the pressed sprite and an elastic shrink.
class DialogButton : public gm::Behaviour {
 public:
  std::shared_ptr<gm::Sprite> texture1;               // normal look
  std::shared_ptr<gm::Sprite> texture2;               // pressed look
  gm::Event<gm::SceneObject&> TouchDown_Click_Event;  // raised with the button's own object
  bool isTouchDown = false;
  bool hasTexture = false;
  bool isActive = true;   // false: all input ignored
  bool disabled = false;  // true: no press feedback, taps still click
  gm::Ref<gm::SpriteRenderer> render;
  gm::Ref<gm::Camera> cam;            // hit-test camera; the "HUDCamera" one when the scene sets none
  gm::Ref<gm::SceneObject> selected;  // the button while a press that began on it lasts
  float px = 0.0f;                    // rest scale x, taken on the first frame
  float py = 0.0f;                    // rest scale y, taken on the first frame
  float offsetX = 0.5f;
  float offsetY = 0.5f;
  bool MultiresPosition = true;
  bool MultiresScale = true;
  std::int32_t DefaultScreenHeight = 480;
  std::int32_t DefaultScreenWidth = 800;
  bool maintainAspectRation = false;
  // The largest factor the spread may scale by (0: no limit), as
  // MultiResGameObject's: round buttons sized for 16:9 that sit close together
  // keep their gap on a phone's wider screen.
  float maxScaleSpread = 0.0f;
  // A stick or an action button: it changes sides for a left-handed player.
  bool swapsWithHand = false;

  DialogButton() = default;
  // A copy starts with no listeners: they belong to the original's subscribers.
  DialogButton(const DialogButton& other);

  void onEnable() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onDisable() override;

  // Where an upright screen puts it instead, and how much larger (see ScreenFitReference).
  void placeUpright(glm::vec2 position, float grow) { fitReference_.setUpright(position, grow); }
  void SetActive(bool active) { isActive = active; }
  bool GetActive() const { return isActive; }
  void SetDisable(bool disable) { disabled = disable; }
  bool isDisabled() const { return disabled; }
  void Normal();
  void Selected();
  // Spreads the button to the screen's aspect ratio from the reference size.
  void makeMultiresolution(bool scale, bool position);
  // This button as a target of a menu's keyboard and gamepad focus: it can
  // take the focus where a tap would reach it, focused it shows its pressed
  // look, and pressing it raises TouchDown_Click_Event.
  gm::FocusNavigator::Target focusTarget();
  // Whether a finger on the button's centre would reach it, with nothing
  // (a modal dialog's blocker, say) nearer the camera there.
  bool reachableAtCentre() const;

  auto references() { return std::tie(render, cam, selected); }

 private:
  void handlePhase(int phase, glm::vec2 point);
  bool hitTestIs(const gm::SceneObject& object, glm::vec2 point) const;
  float spreadToScreen(float value) const;
  float spreadScaleToScreen(float value) const;
  void showPressedLook();
  void showRestLook();
  void scaleTo(float x, float y);
  void fitToScreen();
  void refitToScreen();  // a new screen size: adapt the scene's layout again

  ScreenFitReference fitReference_;
  gm::Event<>::ListenerId screenListener_ = 0;
};

}  // namespace rampage
