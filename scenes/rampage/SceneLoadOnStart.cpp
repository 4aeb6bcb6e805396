/*
 * Leaves its own scene for buildIndex on the first frame.
 */
#include "scenes/rampage/SceneLoadOnStart.h"

#include "platform/core/Engine.h"

void SceneLoadOnStart::onFirstFrame() { engine().scenes().loadScene(buildIndex); }
