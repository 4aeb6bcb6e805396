#pragma once
#include "hunt_menus/AudioController.h"
#include "hunt_menus/DailyRewardNew.h"
#include "hunt_menus/LevelSelection.h"
#include "hunt_menus/MenuManager.h"
#include "hunt_menus/StoreManager.h"
#include "platform/core/Scene.h"

// What the pieces of the hunt "Menu" scene hand each other while it is built.
struct MenuSceneParts {
  gm::Scene* scene = nullptr;
  gm::Transform* canvas = nullptr;
  Kelvo::MenuManager* menu = nullptr;
  Kelvo::LevelSelection* levels = nullptr;
  Kelvo::StoreManager* store = nullptr;
  Kelvo::DailyRewardNew* daily = nullptr;
  Kelvo::WatchVideoAdHandler* offer = nullptr;
};

// Each builds its panels under parts.canvas and fills the fields of the
// components that show them.
void buildMainPanel(MenuSceneParts& parts);
void buildSettingPanel(MenuSceneParts& parts);
void buildQuitPanel(MenuSceneParts& parts);
void buildLoadingPanel(MenuSceneParts& parts);
void buildDailyRewardPanel(MenuSceneParts& parts);
void buildLevelSelectionPanel(MenuSceneParts& parts);
void buildStorePanel(MenuSceneParts& parts);
void buildStoreElements(MenuSceneParts& parts);
