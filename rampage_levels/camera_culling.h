#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace rampage {

// Shorter drawing distances for the five scenery layers (27 to 31), so small
// scenery stops being drawn before the camera's far plane.
class camera_culling : public gm::Behaviour {
 public:
  float VillagePropsDistance = 0.0f;  // world units, layer 31
  float JunglePropsDistance = 0.0f;   // layer 30
  float PropsDistance = 0.0f;         // layer 29
  float GreyWillowDistance = 0.0f;    // layer 28
  float TreesDistance = 0.0f;         // layer 27
  gm::Ref<gm::Camera> _camera;        // on the same object, found on the first frame

  void onFirstFrame() override;
  void onFrame() override;

  auto references() { return std::tie(_camera); }
};

}  // namespace rampage
