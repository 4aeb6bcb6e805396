/*
 * Steps a model through its list of clips without end. A task started on the first frame
 * cross-fades to a clip, lets soundFor pick a one-shot sound from words in the clip's name, then
 * waits before the next.
 */
#include "scenes/demo/DemoClipCycler.h"

#include "assets/SoundMaker.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/tasks/Waits.h"

void DemoClipCycler::onFirstFrame() {
  // An empty list starts no task, which also keeps the modulo in cycle from dividing by zero.
  if (!clips.empty()) startTask(cycle());
}

gm::ResumableTask DemoClipCycler::cycle() {
  // The counter just grows and the modulo wraps it: with 3 clips and firstClip 2 the order is 2,
  // 0, 1, 2.
  for (std::size_t next = static_cast<std::size_t>(firstClip);; ++next) {
    const std::string& clip = clips[next % clips.size()];
    if (auto* animation = sceneObject().getComponent<gm::Animation>()) animation->crossFade(clip, 0.2f);
    soundFor(clip);
    co_await gm::waitSeconds(secondsPerClip);
  }
}

void DemoClipCycler::soundFor(const std::string& clip) const {
  auto* source = sceneObject().getComponent<gm::AudioSource>();
  if (source == nullptr) return;
  // Made once for every demo model: the sounds are plain data.
  static const auto roar = gm::SoundMaker::clip("roar");
  static const auto shot = gm::SoundMaker::clip("shot");
  static const auto hit = gm::SoundMaker::clip("hit");
  static const auto wood = gm::SoundMaker::clip("wood");
  // The search is case-sensitive, so several words lack their first letter: "ttack" matches both
  // "Attack" and "attack".
  const auto has = [&clip](const char* word) { return clip.find(word) != std::string::npos; };
  if (has("ttack") || has("Roar") || has("bite")) {
    source->playOneShot(armed ? shot : roar, 0.5f);
  } else if (has("eath") || has("aying")) {
    source->playOneShot(hit, 0.6f);
  } else if (has("Jump")) {
    source->playOneShot(wood, 0.4f);
  }
}
