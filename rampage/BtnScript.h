#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Sprite.h"

namespace rampage {

// Swaps the sprite of an object clicked through the main camera with the mouse.
class BtnScript : public gm::Behaviour {
 public:
  std::shared_ptr<gm::Sprite> normalBtnSprite;
  std::shared_ptr<gm::Sprite> pressBtnSprite;

  void onFrame() override;

 private:
  void show(const std::shared_ptr<gm::Sprite>& sprite);

  gm::Ray ray;
  gm::RaycastHit hit;
};

}  // namespace rampage
