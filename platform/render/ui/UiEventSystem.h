#pragma once
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/render/ui/PointerEvent.h"
#include "platform/render/ui/UiDrawOrder.h"

namespace gm {

class Engine;
class SceneObject;
class UiGraphic;

// Which pointers drive the UI: as the platform says (the touch list on phones,
// the mouse on desktops), or a fixed choice.
enum class PointerInput { FollowPlatform, Touches, Mouse, Both };

// The UI input pass, once a frame before the frame callbacks: hit-tests each
// pointer against the canvases (topmost element first) and sends pointer
// down, up, drag and click to the PointerHandlers of the pressed objects. The
// back key presses the topmost shown button that answers it.
class UiEventSystem {
 public:
  void setPointerInput(PointerInput input) { input_ = input; }
  PointerInput pointerInput() const { return input_; }

  void process(Engine& engine);
  // The raycast targets under a screen point (pixels, y up), topmost first.
  std::vector<UiGraphic*> raycastAll(Engine& engine, glm::vec2 point) const;
  // The object a press at a screen point would go to, or null; allocates
  // nothing once warm, so a menu's focus may ask every frame.
  SceneObject* pressTargetAt(Engine& engine, glm::vec2 point) const;
  // The topmost raycast target under a screen point, handler or not (a panel
  // that takes the taps meant for what lies under it), or null; the same.
  UiGraphic* topTargetAt(Engine& engine, glm::vec2 point) const;
  // Whether the running engine's UI takes a press at the point: what keeps a
  // menu's focus off a sprite button under an advert's panel.
  static bool coversPoint(glm::vec2 point);
  // Whether a pointer is pressed on a UI element now.
  bool isPointerOverUi(int pointerId) const { return presses_.count(pointerId) != 0; }

 private:
  struct Press {
    PointerEvent event;
  };
  void answerBackKey(Engine& engine);
  void pointerDown(Engine& engine, int id, glm::vec2 position);
  void pointerMove(int id, glm::vec2 position, glm::vec2 delta);
  void pointerUp(Engine& engine, int id, glm::vec2 position);

  PointerInput input_ = PointerInput::FollowPlatform;
  std::map<int, Press> presses_;
  glm::vec2 lastMouse_{0.0f};
  mutable UiDrawOrder probeOrder_;  // kept for pressTargetAt
};

}  // namespace gm
