// The hunt menu's panels on phones held in landscape (wider than 16:9) and at
// 16:9: everything each panel draws lies inside the window. The store's coins
// along the top and its video button along the bottom were cut off on a phone.
#include <string>
#include <vector>

#include "platform/render/ui/UiGraphic.h"
#include "tests/hunt_menus/HuntSceneFixture.h"

namespace {

constexpr const char* kPanels[] = {"MenuPanel",  "SettingPanel",     "LevelSelectionPanel", "StorePanel",
                                   "QuitPanel",  "DailyRewardPanel", "WatchVideoAdPanel"};

class PhoneMenuLayout : public HuntSceneTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  // Shows only `panel` of the menu's full-screen panels.
  void showOnly(const std::string& panel) {
    for (const char* name : kPanels) object(name).setActive(name == panel);
    engine.runFrames(2);
  }
  // The graphics drawn under `root`, but not the level strip's pictures, which scroll past the edges.
  static void collectDrawn(gm::Transform& root, std::vector<gm::UiGraphic*>& out) {
    if (!root.sceneObject().activeSelf() || root.sceneObject().name() == "LevelStrip") return;
    if (auto* graphic = root.sceneObject().getComponent<gm::UiGraphic>()) out.push_back(graphic);
    for (gm::Transform* child : root.children()) collectDrawn(*child, out);
  }
};

TEST_P(PhoneMenuLayout, EveryPanelDrawsInsideTheWindow) {
  const glm::ivec2 size = GetParam();
  gm::Screen::setResolution(size.x, size.y);
  openMenu();
  for (const char* panel : kPanels) {
    showOnly(panel);
    std::vector<gm::UiGraphic*> drawn;
    collectDrawn(object(panel).transform(), drawn);
    ASSERT_GT(drawn.size(), 2u) << panel;
    for (const gm::UiGraphic* graphic : drawn) {
      const gm::Rect r = graphic->screenRect();
      const std::string what = std::string(panel) + "/" + graphic->sceneObject().name();
      EXPECT_GE(r.x, -0.5f) << what;
      EXPECT_GE(r.y, -0.5f) << what;
      EXPECT_LE(r.xMax(), static_cast<float>(size.x) + 0.5f) << what;
      EXPECT_LE(r.y + r.height, static_cast<float>(size.y) + 0.5f) << what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, PhoneMenuLayout,
                         ::testing::Values(glm::ivec2{844, 390}, glm::ivec2{800, 360}, glm::ivec2{2340, 1080},
                                           glm::ivec2{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
