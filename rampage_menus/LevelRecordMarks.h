#pragma once
#include <tuple>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/TextMesh.h"

namespace rampage {

// On the level selection: each level's picture shows a tick once the level
// has been completed and its best score once it has one.
class LevelRecordMarks : public gm::Behaviour {
 public:
  struct Marks {
    gm::Ref<gm::SceneObject> tick;
    gm::Ref<gm::TextMesh> best;  // "Best 120"
   public:
    auto references() { return std::tie(tick, best); }
  };
  std::vector<Marks> levels;                    // element i: level i + 1
  std::vector<gm::Ref<gm::SceneObject>> bands;  // behind each best score, shown with it

  void onFirstFrame() override;
  auto references() { return std::tie(levels, bands); }
};

}  // namespace rampage
