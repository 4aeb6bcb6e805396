#pragma once

namespace gm {
class Scene;
}

// The rampage game's screens around the gameplay, built in code.
void buildRampageMainMenuScene(gm::Scene& scene);        // "Mainmenu2"
void buildRampageModeSelectionScene(gm::Scene& scene);   // "Mode Selection"
void buildRampageLevelSelectionScene(gm::Scene& scene);  // "Level Selection"
void buildRampageViewScene(gm::Scene& scene);            // "ViewScene", the intro
void buildRampageGameOverScene(gm::Scene& scene);        // "Game Over", the results
