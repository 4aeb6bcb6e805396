/*
 * Queues the panther's clips and a delayed growl on the first frame, then checks each frame
 * whether both animations are still running. The first one to stop loads the game.
 */
#include "rampage_menus/ViewScene.h"

#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/tasks/Waits.h"
#include "rampage_menus/MainCameraAudio.h"

namespace rampage {

void ViewScene::onFirstFrame() {
  startTask(growl());
  if (auto* animation = panther ? panther->getComponent<gm::Animation>() : nullptr) {
    animation->playQueued("Sleeping", gm::QueueMode::PlayNow);
    animation->playQueued("Wake Up", gm::QueueMode::CompleteOthers);
    animation->playQueued("Fight Idle 01", gm::QueueMode::CompleteOthers);
  }
}

void ViewScene::onFrame() {
  const auto* own = getComponent<gm::Animation>();
  const auto* pantherAnimation = panther ? panther->getComponent<gm::Animation>() : nullptr;
  const bool ownPlaying = own != nullptr && own->isPlaying();
  const bool pantherPlaying = pantherAnimation != nullptr && pantherAnimation->isPlaying();
  // A missing animation counts as stopped, so without a panther or an animation on this object the
  // game loads at once.
  if (!ownPlaying || !pantherPlaying) engine().scenes().loadScene("GamePlay");
}

gm::ResumableTask ViewScene::growl() {
  co_await gm::waitSeconds(kSoundDelaySeconds);
  MainCameraAudio::playOneShot(pantherSound);
}

}  // namespace rampage
