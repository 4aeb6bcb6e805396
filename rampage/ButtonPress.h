#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/PointerHandler.h"

namespace rampage {

// Shows a pressed-state object while the pointer is down on a screen-space button.
class ButtonPress : public gm::Behaviour, public gm::PointerHandler {
 public:
  gm::Ref<gm::SceneObject> obj;  // shown while pressed; the first child when the scene sets none

  void onEnable() override;
  void onPointerDown(const gm::PointerEvent& event) override;
  void onPointerUp(const gm::PointerEvent& event) override;

  auto references() { return std::tie(obj); }
};

}  // namespace rampage
