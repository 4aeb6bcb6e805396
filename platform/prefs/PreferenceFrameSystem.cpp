/*
 * Calls PreferenceStore::flushFrame at the end of each frame; the engine itself is not used.
 */
#include "platform/prefs/PreferenceFrameSystem.h"

#include "platform/prefs/PreferenceStore.h"

namespace gm {

void PreferenceFrameSystem::endFrame(Engine& engine) {
  (void)engine;
  PreferenceStore::flushFrame();
}

}  // namespace gm
