#pragma once
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"

namespace gm {
class Scene;
}

// The objects of the hunt gameplay scene that its pieces are wired together by.
struct HuntSceneParts {
  gm::Ref<gm::SceneObject> player;      // carries the PlayerController
  gm::Ref<gm::SceneObject> roarCamera;  // inactive until a roar
  gm::Ref<gm::UiText> timerText;
  gm::Ref<gm::SceneObject> rowTemplate;  // inactive objective row
  gm::Ref<gm::SceneObject> rowContainer;
  gm::Ref<gm::UiImage> healthBar;
  gm::Ref<gm::SceneObject> attackButton;
  gm::Ref<gm::SceneObject> stick;
  gm::Ref<gm::SceneObject> objectivePanel;
  gm::Ref<gm::SceneObject> okButton;
};

// The pieces, in the order the scene builds them: paths are made before the
// animals that walk them, so their nodes are filled first.
void buildHuntGround(gm::Scene& scene);
void buildHuntAnimals(gm::Scene& scene);
void buildHuntPlayer(gm::Scene& scene, HuntSceneParts& parts);
void buildHuntHud(gm::Scene& scene, HuntSceneParts& parts);
