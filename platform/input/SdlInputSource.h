#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"
#include "platform/input/Key.h"

union SDL_Event;

namespace gm {

// Turns the window's SDL events into input events: positions in drawable
// pixels with y up from the bottom edge, fingers as touches with small ids.
class SdlInputSource : public InputSource {
 public:
  // The window's size in screen points and its drawable size in pixels.
  void setSurface(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);
  // Queues the events that an SDL event stands for; unrelated events are ignored.
  void handle(const SDL_Event& event);
  void poll(int frame, std::vector<InputEvent>& out) override;
  // Focus lost: fingers are forgotten so the next press starts a fresh touch.
  void forgetFingers() { fingers_.clear(); }

  static std::optional<Key> keyFromScancode(int scancode);

 private:
  glm::vec2 fromWindowPoint(int x, int y) const;
  glm::vec2 fromNormalised(float x, float y) const;
  int fingerIdFor(std::int64_t sdlFinger);
  void fingerEvent(const SDL_Event& event);

  glm::vec2 pointsToPixels_{1.0f};
  glm::vec2 drawable_{1280.0f, 720.0f};
  std::map<std::int64_t, int> fingers_;  // SDL finger id -> touch id, while the finger is down
  std::vector<InputEvent> pending_;
};

}  // namespace gm
