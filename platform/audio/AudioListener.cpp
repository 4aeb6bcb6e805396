/*
 * Holds the process-wide volume and pause as plain globals, clamped on write;
 * AudioSystem::endFrame compares them each frame and forwards changes to the backend.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace gm {
namespace {
float masterVolume = 1.0f;
bool masterPaused = false;
}  // namespace

float AudioListener::volume() { return masterVolume; }
void AudioListener::setVolume(float volume) { masterVolume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::pause() { return masterPaused; }
void AudioListener::setPause(bool paused) { masterPaused = paused; }

}  // namespace gm
