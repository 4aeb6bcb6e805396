#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

// Spreads a sprite across the screen's width from the 800 x 480 reference on its first frame.
class MultiresolutionObject : public gm::Behaviour {
 public:
  float x = 0.0f;  // reference width, set to 800 on the first frame
  float y = 0.0f;  // reference height, set to 480 on the first frame
  gm::Ref<gm::SpriteRenderer> render;

  void onFirstFrame() override;
  void onCloned(const gm::CloneMap& map) override;
};
