#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"

// Shows the sum of all earnings on the results screen, once it has been raised.
class TotalEarningLabel : public gm::Behaviour {
 public:
  gm::Ref<gm::TextMesh> text;

  void onFirstFrame() override;
  auto references() { return std::tie(text); }
};
