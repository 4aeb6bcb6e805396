#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// Asks for a rating on the results screen after every fourth career level
// completed, until the player has agreed once; the dialog stands in for the
// screen's buttons until it is answered.
class RateDialogPrompt : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> dialog;
  std::vector<gm::Ref<gm::SceneObject>> buttons;  // hidden while the dialog shows
  static constexpr int kEveryLevels = 4;

  void onFirstFrame() override;
  auto references() { return std::tie(dialog, buttons); }

  // Whether the results of this run ask for a rating.
  static bool asks(const std::string& outcome, int level, int ratedBefore);
};
