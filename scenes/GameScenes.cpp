#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "scenes/DemoScene.h"
#include "scenes/rampage/GamePlayScene.h"
#include "scenes/rampage/PlaceholderScenes.h"

void registerGameScenes(gm::SceneManager& scenes) {
  scenes.registerScene("rampage", "Consent", buildRampageConsentPlaceholder);
  scenes.registerScene("rampage", "Mainmenu2", buildRampageMainMenuPlaceholder);
  scenes.registerScene("rampage", "GamePlay", buildRampageGamePlayScene);
  scenes.registerScene("rampage", "Demo", buildDemoScene);
  scenes.registerScene("hunt", "Demo", buildDemoScene);
}

std::string firstSceneOf(const std::string& game) {
  return game == "rampage" ? "GamePlay" : "Demo";
}
