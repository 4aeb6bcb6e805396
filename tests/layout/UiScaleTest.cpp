// The player's interface size: one platform key, applied to every canvas and
// to the rampage HUD's screen-fit objects, stored and read back like the volume.
#include <string>

#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiScale.h"
#include "platform/render/ui/Canvas.h"
#include "scenes/GameScenes.h"
#include "tests/ads/AdsFixture.h"

namespace {

class UiScaleTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    gm::Screen::setResolution(844, 390);
    registerGameScenes(engine.scenes());
    gm::PreferenceStore::setInt("TermsShown", 1);
  }
  void TearDown() override {
    gm::UiScale::reset();
    AdsTest::TearDown();
    gm::Screen::reset();
  }
  void open(const char* game, const char* scene) {
    engine.scenes().setGame(game);
    ASSERT_TRUE(engine.scenes().loadNow(scene));
    engine.runFrames(3);
  }
  gm::Rect uiRect(const std::string& name) {
    const gm::UiItem* item = engine.system<gm::RenderSystem>().lastFrame().uiItem(name);
    EXPECT_NE(item, nullptr) << name;
    return item != nullptr ? item->rect : gm::Rect{};
  }
  glm::vec3 spriteSize(const std::string& name) {
    return object(name).getComponent<gm::SpriteRenderer>()->bounds().size;
  }
};

TEST_F(UiScaleTest, TheStoredValueIsReadBackAndKeptInRange) {
  EXPECT_FLOAT_EQ(gm::UiScale::value(), 1.0f) << "nothing stored: as designed";
  gm::UiScale::set(1.25f);
  EXPECT_FLOAT_EQ(gm::PreferenceStore::getFloat(gm::UiScale::kKey), 1.25f);
  gm::UiScale::reset();
  gm::UiScale::load();
  EXPECT_FLOAT_EQ(gm::UiScale::value(), 1.25f);
  for (const auto& [stored, taken] : {std::pair{9.0f, gm::UiScale::kMost}, std::pair{0.1f, gm::UiScale::kLeast}}) {
    gm::PreferenceStore::setFloat(gm::UiScale::kKey, stored);
    gm::UiScale::load();
    EXPECT_FLOAT_EQ(gm::UiScale::value(), taken) << stored;
  }
}

TEST_F(UiScaleTest, ACanvasGrowsByItAndLaysOutAgainAtOnce) {
  open("hunt", "GamePlay");
  const gm::Rect before = uiRect("Attack");
  gm::UiScale::set(1.25f);
  engine.step();
  const gm::Rect after = uiRect("Attack");
  EXPECT_NEAR(after.width, before.width * 1.25f, 0.5f);
  EXPECT_NEAR(after.height, before.height * 1.25f, 0.5f);
}

// The menu's buttons shrink about their own places, a caption on a button
// with it, not twice; laid out to the screen's edges, they never grow.
TEST_F(UiScaleTest, TheRampageHudShrinksByItOnceAndNeverGrows) {
  gm::Screen::setResolution(1920, 1080);  // large enough to shrink
  open("rampage", "Mainmenu2");
  const glm::vec3 button = spriteSize("PlayButton"),
                  caption = object("PlayButton Label").getComponent<gm::Renderer>()->bounds().size;
  const glm::vec3 at = object("PlayButton").transform().position();
  gm::UiScale::set(0.75f);
  engine.step();
  EXPECT_NEAR(spriteSize("PlayButton").x, button.x * 0.75f, 1e-3f);
  EXPECT_NEAR(spriteSize("PlayButton").y, button.y * 0.75f, 1e-3f);
  EXPECT_NEAR(object("PlayButton Label").getComponent<gm::Renderer>()->bounds().size.y, caption.y * 0.75f, 1e-3f);
  EXPECT_NEAR(glm::distance(object("PlayButton").transform().position(), at), 0.0f, 1e-3f);
  gm::UiScale::set(1.5f);
  engine.step();
  EXPECT_NEAR(spriteSize("PlayButton").x, button.x, 1e-3f) << "no bigger than it fits";
}

// A canvas with a panel that must stay whole grows only as far as it fits.
TEST_F(UiScaleTest, ACanvasWithAFitSizeGrowsOnlyWhileItFits) {
  gm::Canvas& canvas = engine.createObject("Canvas").addComponent<gm::Canvas>([](gm::Canvas& c) {
    c.constantScaleFactor = 1.0f;
    c.fitSize = {400.0f, 300.0f};  // 844 x 390 leaves room for 1.3
  });
  gm::UiScale::set(0.75f);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f) << "a phone's screen: no smaller than made for";
  gm::Screen::setResolution(1920, 1080);
  EXPECT_NEAR(canvas.scaleFactor(), 0.75f, 1e-4f) << "a desktop's window: as small as asked";
  gm::Screen::setResolution(844, 390);
  for (const auto& [wanted, taken] : {std::pair{1.2f, 1.2f}, std::pair{1.5f, 1.3f}}) {
    gm::UiScale::set(wanted);
    EXPECT_NEAR(canvas.scaleFactor(), taken, 1e-4f) << wanted;
  }
  canvas.fitSize = {900.0f, 300.0f};
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f) << "never below the size it was made for";
}

// Smaller stops where the figures a phone needs would break (the layouts
// meet them at 1 on a phone of 844 x 390 CSS pixels held sideways): a phone
// (upright too) of any pixel count keeps 1; a desktop's window shrinks as far
// as it is larger than that phone. The stored choice stays as the player made it.
TEST_F(UiScaleTest, ASmallerSizeStopsWhereAPhoneNeedsItsFigures) {
  struct Case {
    glm::ivec2 screen;
    float applied;
  };
  for (const Case& c : {Case{{844, 390}, 1.0f}, Case{{390, 844}, 1.0f}, Case{{2340, 1080}, 1.0f},
                        Case{{720, 1280}, 1.0f}, Case{{1080, 1920}, 1.0f}, Case{{1000, 700}, 844.0f / 1000.0f},
                        Case{{1280, 720}, 0.75f}, Case{{1920, 1080}, 0.75f}}) {
    gm::Screen::setResolution(c.screen.x, c.screen.y);
    gm::UiScale::set(0.75f);
    EXPECT_NEAR(gm::UiScale::applied(), c.applied, 1e-4f) << c.screen.x << " x " << c.screen.y;
    EXPECT_FLOAT_EQ(gm::UiScale::value(), 0.75f);
    EXPECT_FLOAT_EQ(gm::PreferenceStore::getFloat(gm::UiScale::kKey), 0.75f);
    gm::UiScale::set(1.5f);
    EXPECT_FLOAT_EQ(gm::UiScale::applied(), 1.5f) << "larger is each canvas's to limit";
  }
}

}  // namespace
