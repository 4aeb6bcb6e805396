/*
 * Looks up the main camera and its audio source again on each call, so no pointer is held that a
 * scene change could invalidate.
 */
#include "rampage_menus/MainCameraAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace rampage {

void MainCameraAudio::playOneShot(const std::shared_ptr<gm::AudioClip>& clip) {
  gm::Camera* camera = gm::Camera::main();
  auto* source = camera != nullptr ? camera->getComponent<gm::AudioSource>() : nullptr;
  if (source != nullptr && clip) source->playOneShot(clip);
}

}  // namespace rampage
