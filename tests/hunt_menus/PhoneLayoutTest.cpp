// The hunt game's menu panels and GamePlay panels on phones held in landscape
// (wider than 16:9) and at 16:9: everything each panel draws lies inside the
// window, and every button takes a finger (about 40 pixels of a 390 pixel high
// screen) even where it is drawn lower. The store's coins along the top and its
// video button along the bottom were cut off on a phone.
#include <string>
#include <vector>

#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiGraphic.h"
#include "tests/hunt_menus/HuntSceneFixture.h"

namespace {

constexpr const char* kMenuPanels[] = {"MenuPanel", "SettingPanel",     "LevelSelectionPanel", "StorePanel",
                                       "QuitPanel", "DailyRewardPanel", "WatchVideoAdPanel"};
constexpr const char* kGamePlayPanels[] = {"GamePlayPanel", "PausePanel", "levelCompletePanel", "levelFailedPanel",
                                           "WatchVideoAdPanel"};
constexpr float kFingerShareOfHeight = 40.0f / 390.0f;

class PhoneLayout : public HuntSceneTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  // Shows only `panel` of the scene's full-screen panels.
  template <std::size_t N>
  void showOnly(const char* const (&panels)[N], const std::string& panel) {
    for (const char* name : panels) object(name).setActive(name == panel);
    engine.runFrames(2);
  }
  // The graphics drawn under `root`, but not the level strip's pictures, which scroll past the edges.
  static void collectDrawn(gm::Transform& root, std::vector<gm::UiGraphic*>& out) {
    if (!root.sceneObject().activeSelf() || root.sceneObject().name() == "LevelStrip") return;
    if (auto* graphic = root.sceneObject().getComponent<gm::UiGraphic>()) out.push_back(graphic);
    for (gm::Transform* child : root.children()) collectDrawn(*child, out);
  }
  void expectFitsAndTakesAFinger(const std::string& root, const std::string& panel) {
    const glm::ivec2 size = GetParam();
    std::vector<gm::UiGraphic*> drawn;
    collectDrawn(object(root).transform(), drawn);
    ASSERT_GT(drawn.size(), 2u) << panel;
    for (const gm::UiGraphic* graphic : drawn) {
      const gm::Rect r = graphic->screenRect();
      const std::string what = panel + "/" + graphic->sceneObject().name();
      EXPECT_GE(r.x, -0.5f) << what;
      EXPECT_GE(r.y, -0.5f) << what;
      EXPECT_LE(r.xMax(), static_cast<float>(size.x) + 0.5f) << what;
      EXPECT_LE(r.yMax(), static_cast<float>(size.y) + 0.5f) << what;
      // A finger's share of the height holds for phones held in landscape.
      if (size.x * 9 >= size.y * 16 && graphic->getComponent<gm::UiButton>() != nullptr) {
        EXPECT_GE(graphic->raycastRect().height, kFingerShareOfHeight * static_cast<float>(size.y)) << what;
      }
    }
  }
};

TEST_P(PhoneLayout, EveryMenuPanelDrawsInsideTheWindowAndItsButtonsTakeAFinger) {
  gm::Screen::setResolution(GetParam().x, GetParam().y);
  openMenu();
  for (const char* panel : kMenuPanels) {
    showOnly(kMenuPanels, panel);
    expectFitsAndTakesAFinger(panel, panel);
  }
}

TEST_P(PhoneLayout, EveryGamePlayPanelAndTheHudDrawInsideTheWindowAndTheirButtonsTakeAFinger) {
  gm::Screen::setResolution(GetParam().x, GetParam().y);
  open("GamePlay");
  expectFitsAndTakesAFinger("HUD", "HUD");
  for (const char* panel : kGamePlayPanels) {
    showOnly(kGamePlayPanels, panel);
    expectFitsAndTakesAFinger(panel, panel);
  }
}

// The pause button is drawn lower than a finger: a press just below and just
// above it still pauses, one beyond its touch area does not.
TEST_F(HuntSceneTest, APressBesideTheLowPauseButtonWithinItsTouchAreaPauses) {
  gm::Screen::setResolution(844, 390);
  open("GamePlay");
  tap("OK");
  const gm::Rect drawn = component<gm::UiGraphic>("PauseButton").screenRect();
  const float x = drawn.center().x;
  for (const float y : {drawn.y - 1.0f, drawn.yMax() + 1.0f}) {
    finger(gm::InputEvent::Kind::FingerDown, {x, y});
    finger(gm::InputEvent::Kind::FingerUp, {x, y});
    EXPECT_TRUE(shown("PausePanel")) << y;
    pressBack();
    EXPECT_FALSE(shown("PausePanel"));
  }
  const float beyond = component<gm::UiGraphic>("PauseButton").raycastRect().y - 1.0f;
  finger(gm::InputEvent::Kind::FingerDown, {x, beyond});
  finger(gm::InputEvent::Kind::FingerUp, {x, beyond});
  EXPECT_FALSE(shown("PausePanel"));
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, PhoneLayout,
                         ::testing::Values(glm::ivec2{844, 390}, glm::ivec2{800, 360}, glm::ivec2{2340, 1080},
                                           glm::ivec2{1280, 720}, glm::ivec2{1000, 700}, glm::ivec2{720, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
