#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace rampage {

// A tappable label with a collider: skips the intro and starts the level.
class Skip_Text : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> loading;  // shown while the level loads
  gm::Ref<gm::Camera> cam;           // the camera that shows the label; the main camera when empty

  void onFrame() override;
  auto references() { return std::tie(loading, cam); }

  void skip();
};

}  // namespace rampage
