#pragma once
#include <array>
#include <bitset>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input_state/InputEvent.h"
#include "platform/input_state/InputSource.h"
#include "platform/input_state/Key.h"
#include "platform/input_state/PointerClaims.h"
#include "platform/input_state/ScreenAxes.h"
#include "platform/input_state/Touch.h"

namespace gm {

// What the player is doing this frame, built from the events of the sources.
class InputState {
 public:
  void addSource(std::shared_ptr<InputSource> source) { sources_.push_back(std::move(source)); }
  void clearSources() { sources_.clear(); }
  // Events pushed directly apply at the start of the next frame.
  void push(const InputEvent& event) { queued_.push_back(event); }
  void beginFrame(int frame);
  // Every event applied at the start of this frame, in order (for a recording).
  const std::vector<InputEvent>& frameEvents() const { return frameEvents_; }
  // On the phone platform the left mouse button is a finger (this id) while no
  // touch is down, so one build works with a mouse as well as a touch screen.
  static constexpr int kMouseFingerId = 1000;  // above any id a phone gives its fingers
  // Process-wide, kept by the application as its platform changes; every input
  // state reads it at the start of each frame.
  static void setMouseActsAsFinger(bool phone);
  // Focus lost: everything held is let go.
  void releaseAll();

  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* touch(int index) const;

  glm::vec2 mousePosition() const { return mousePosition_; }
  bool mouseButton(int button) const { return button >= 0 && button < 3 && mouseHeld_[button]; }
  bool mouseButtonDown(int button) const { return button >= 0 && button < 3 && mouseDown_[button]; }
  bool mouseButtonUp(int button) const { return button >= 0 && button < 3 && mouseUp_[button]; }

  // The primary pointer: the first touch while one is on the screen, else the mouse.
  glm::vec2 pointerPosition() const;
  // The first touch ended, or the left mouse button went up, this frame.
  bool pointerReleased() const;
  bool key(Key k) const { return keysHeld_.test(static_cast<std::size_t>(k)); }
  bool keyDown(Key k) const { return keysDown_.test(static_cast<std::size_t>(k)); }
  bool keyUp(Key k) const { return keysUp_.test(static_cast<std::size_t>(k)); }
  bool anyKey() const { return keysHeld_.any() || mouseHeld_[0]; }

  // "Horizontal" and "Vertical" in -1..1 from WASD and the arrows plus what
  // on-screen controls feed under the same name; 0 for unknown names.
  float axis(std::string_view name) const;
  ScreenAxes& screenAxes() { return screenAxes_; }
  // Virtual buttons: "Jump" (Space, gamepad A), "Beat" (B, gamepad X or Y),
  // "Back" (Escape, gamepad B, Back or Start), "Submit" (Return, Space,
  // gamepad A); false for other names.
  bool button(std::string_view name) const;
  bool buttonDown(std::string_view name) const;
  // A key press the interface answered (the back key closing an advert):
  // game code (Input) does not see the key until it has been let go.
  void claimKey(Key k) { keysClaimed_.set(static_cast<std::size_t>(k)); }
  bool keyClaimed(Key k) const { return keysClaimed_.test(static_cast<std::size_t>(k)); }
  // The virtual buttons without the claimed keys: what game code reads.
  bool unclaimedButton(std::string_view name) const;
  bool unclaimedButtonDown(std::string_view name) const;
  glm::vec2 gamepadStick() const { return stick_; }
  // The player steers the menus with keys or a gamepad: each menu shows its
  // focus at once. Kept across scene loads; a tap or click clears it.
  bool keyNavigation() const { return keyNavigation_; }
  void setKeyNavigation(bool on) { keyNavigation_ = on; }

  // The UI input pass hands over the presses it took; game code (Input)
  // reads what is left. The raw touches and buttons above stay whole.
  void claimTouch(int fingerId) { claims_.claimTouch(fingerId, touches_); }
  void claimMouse() { claims_.claimMouse(); }
  const PointerClaims& claims() const { return claims_; }

 private:
  void apply(const InputEvent& e);
  void fingerDown(int id, glm::vec2 p);
  void fingerMove(int id, glm::vec2 p);
  void fingerEnd(int id, TouchPhase phase);
  bool anyFingerDown() const;
  // The left button as a finger; false when it is to stay a mouse button.
  bool mouseFingerDown(glm::vec2 p);
  bool mouseFingerUp(glm::vec2 p);

  std::vector<std::shared_ptr<InputSource>> sources_;
  std::vector<InputEvent> queued_;
  std::vector<InputEvent> frameEvents_;
  std::vector<Touch> touches_;
  glm::vec2 mousePosition_{0.0f};
  glm::vec2 stick_{0.0f};
  std::array<bool, 3> mouseHeld_{};
  std::array<bool, 3> mouseDown_{};
  std::array<bool, 3> mouseUp_{};
  std::bitset<static_cast<std::size_t>(Key::Count)> keysHeld_;
  std::bitset<static_cast<std::size_t>(Key::Count)> keysDown_;
  std::bitset<static_cast<std::size_t>(Key::Count)> keysUp_;
  std::bitset<static_cast<std::size_t>(Key::Count)> keysClaimed_;
  ScreenAxes screenAxes_;
  bool keyNavigation_ = false;
  bool mouseActsAsFinger_ = false;  // the phone platform, read each frame
  bool mouseFinger_ = false;        // the left button is down as a finger
  PointerClaims claims_;
};

}  // namespace gm
