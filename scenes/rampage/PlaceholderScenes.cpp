/*
 * Fills the scene with one object whose SceneLoadOnStart component is set to build index 1.
 */
#include "scenes/rampage/PlaceholderScenes.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "scenes/rampage/SceneLoadOnStart.h"

void buildRampageConsentPlaceholder(gm::Scene& scene) {
  scene.createObject("Consent").addComponent<SceneLoadOnStart>([](SceneLoadOnStart& load) { load.buildIndex = 1; });
}
