#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input_state/InputEvent.h"
#include "platform/input_state/InputSource.h"
#include "platform/input_state/Key.h"

union SDL_Event;
struct _SDL_GameController;

namespace gm {

// Turns the window's SDL events into input events: positions in drawable
// pixels with y up from the bottom edge, fingers as touches with small ids,
// game controllers (opened as they are plugged in) as gamepad keys and the
// left stick.
class SdlInputSource : public InputSource {
 public:
  SdlInputSource() = default;
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  // The window's size in screen points and its drawable size in pixels.
  void setSurface(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);
  // Queues the events that an SDL event stands for; unrelated events are ignored.
  void handle(const SDL_Event& event);
  void poll(int frame, std::vector<InputEvent>& out) override;
  // Focus lost: fingers are forgotten so the next press starts a fresh touch.
  void forgetFingers() { fingers_.clear(); }

  static std::optional<Key> keyFromScancode(int scancode);
  static std::optional<Key> keyFromControllerButton(int button);
  // A stick reading (-32768..32767 each, y down) as the game sees it: -1..1,
  // y up, 0 inside the dead zone.
  static glm::vec2 stickFromRaw(int x, int y);
  int controllerCount() const { return static_cast<int>(controllers_.size()); }

 private:
  glm::vec2 fromWindowPoint(int x, int y) const;
  glm::vec2 fromNormalised(float x, float y) const;
  int fingerIdFor(std::int64_t sdlFinger);
  void fingerEvent(const SDL_Event& event);
  void controllerAdded(int deviceIndex);
  void controllerRemoved(int instanceId);
  void controllerAxis(int axis, int value);
  void controllerButton(int button, bool down);

  glm::vec2 pointsToPixels_{1.0f};
  glm::vec2 drawable_{1280.0f, 720.0f};
  std::map<std::int64_t, int> fingers_;  // SDL finger id -> touch id, while the finger is down
  std::vector<InputEvent> pending_;
  std::map<int, _SDL_GameController*> controllers_;  // by joystick instance id
  glm::ivec2 rawStick_{0};
  glm::vec2 stick_{0.0f};
};

}  // namespace gm
