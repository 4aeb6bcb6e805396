#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "rampage_levels/HunterScript.h"
#include "rampage_levels/Soldier_Fire.h"

namespace rampage {

// Says what downed the gorilla while its death plays out in slow motion:
// "Shot by a soldier" once a soldier has fired, "Caught by a hunter" once a
// hunter has killed it. The first enemy to down it is named; the message
// stays until the results screen opens.
class DownedMessage : public gm::Behaviour {
 public:
  static constexpr const char* kShot = "Shot by a soldier";
  static constexpr const char* kCaught = "Caught by a hunter";

  gm::Ref<gm::SceneObject> panel;  // shown with the message
  gm::Ref<gm::SceneObject> label;  // a TextMesh

  void onFirstFrame() override;
  void onFrame() override;
  auto references() { return std::tie(panel, label, hunters_, soldiers_); }
  void onCloned() override;

  bool shown() const { return said_ != nullptr; }
  const char* message() const { return said_; }

 private:
  const char* whoDowned() const;
  void say(const char* message);

  std::vector<gm::Ref<HunterScript>> hunters_;
  std::vector<gm::Ref<Soldier_Fire>> soldiers_;
  std::vector<float> soldierStart_;  // a soldier's shot mark at the start: one set in the scene never fires
  const char* said_ = nullptr;
};

}  // namespace rampage
