#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"

namespace rampage {

// On the results screen: keeps the run in the level's records (completed,
// best score) and shows the level's best score, marking a new one.
class RunRecords : public gm::Behaviour {
 public:
  gm::Ref<gm::TextMesh> bestScore;  // the best score's figure
  gm::Ref<gm::TextMesh> newBest;    // "New best!", shown only when this run set it

  void onFirstFrame() override;
  auto references() { return std::tie(bestScore, newBest); }
};

}  // namespace rampage
