#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "scenes/DemoScene.h"
#include "scenes/ads/ConsentScene.h"
#include "scenes/hunt/HuntGamePlayScene.h"
#include "scenes/hunt/HuntMenuScene.h"
#include "scenes/rampage/GamePlayScene.h"
#include "scenes/rampage/RampageMenuScenes.h"

void registerGameScenes(gm::SceneManager& scenes) {
  // A soldier's shot leaves the game in slow motion; only gameplay, whose
  // gorilla brings it back, keeps it. Results and menus run at real speed.
  scenes.setBeforeBuild([](const std::string& name) {
    if (name != "GamePlay") gm::Time::setTimeScale(1.0f);
  });
  scenes.registerScene("rampage", "Consent", buildConsentScene);
  scenes.registerScene("rampage", "Mainmenu2", buildRampageMainMenuScene);
  scenes.registerScene("rampage", "Mode Selection", buildRampageModeSelectionScene);
  scenes.registerScene("rampage", "Level Selection", buildRampageLevelSelectionScene);
  scenes.registerScene("rampage", "ViewScene", buildRampageViewScene);
  scenes.registerScene("rampage", "GamePlay", buildRampageGamePlayScene);
  scenes.registerScene("rampage", "Game Over", buildRampageGameOverScene);
  scenes.registerScene("rampage", "Demo", buildDemoScene);
  scenes.registerScene("hunt", "Consent", buildConsentScene);
  scenes.registerScene("hunt", "Menu", buildHuntMenuScene);
  scenes.registerScene("hunt", "Demo", buildDemoScene);
  scenes.registerScene("hunt", "GamePlay", buildHuntGamePlayScene);
}

// A normal start opens build position 0, the consent question, which moves on to the game's first menu.
std::string firstSceneOf(const std::string& game) {
  (void)game;
  return "Consent";
}
