/*
 * Reads the two switches from the preference store on each call, so a newly stored value counts at
 * once.
 */
#include "hunt_menus/AudioFlags.h"

#include "platform/prefs/PreferenceStore.h"

namespace Kelvo {

bool AudioFlags::musicOn() { return gm::PreferenceStore::getInt(kMusicKey) == 1; }
bool AudioFlags::soundOn() { return gm::PreferenceStore::getInt(kSoundKey) == 1; }
bool AudioFlags::anyStored() {
  return gm::PreferenceStore::hasKey(kMusicKey) || gm::PreferenceStore::hasKey(kSoundKey);
}

}  // namespace Kelvo
