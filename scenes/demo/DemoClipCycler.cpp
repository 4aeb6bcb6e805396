#include "scenes/demo/DemoClipCycler.h"

#include "platform/animation/Animation.h"
#include "platform/core/SceneObject.h"
#include "platform/tasks/Waits.h"

void DemoClipCycler::onFirstFrame() {
  if (!clips.empty()) startTask(cycle());
}

gm::ResumableTask DemoClipCycler::cycle() {
  for (std::size_t next = static_cast<std::size_t>(firstClip);; ++next) {
    if (auto* animation = sceneObject().getComponent<gm::Animation>()) {
      animation->crossFade(clips[next % clips.size()], 0.2f);
    }
    co_await gm::waitSeconds(secondsPerClip);
  }
}
