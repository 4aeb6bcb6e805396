// The banner stand-in and the controls of every screen of both games, at the
// window shapes players use: the banner lies whole on screen, carries its
// label, and covers no control: canvas buttons, ray-tested sprites and the
// touch sticks' rings alike. Where a screen asks for no banner of its own,
// the menu banner a closed panel leaves up shows.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "AdsFixture.h"
#include "ads/AdPlacements.h"
#include "hunt/GameController.h"
#include "hunt_menus/MenuManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Clock.h"
#include "rampage/GamePlay.h"
#include "scenes/GameScenes.h"
#include "state/ObjectivesState.h"

using namespace rampage;

namespace {

// One screen to check: the game and scene to load, and the call that opens its panel. gameOver
// comes last with a default, so entries without an outcome can leave it out.
struct View {
  const char* name;
  const char* game;
  const char* scene;
  std::function<void(gm::Engine&)> show;  // brings up the panel with the banner; null: the scene as it opens
  const char* gameOver = "";              // the rampage results' outcome
};

// Returns the first T found, so the loaded scene must hold at least one.
template <class T>
T& the(gm::Engine& engine) {
  return *engine.findObjectsOfType<T>().front();
}

const View kViews[] = {
    {"hunt menu", "hunt", "Menu", nullptr},
    {"hunt settings", "hunt", "Menu", [](gm::Engine& e) { the<Kelvo::MenuManager>(e).OnClickSetting(); }},
    {"hunt level selection", "hunt", "Menu", [](gm::Engine& e) { the<Kelvo::MenuManager>(e).ShowLevelSelection(); }},
    {"hunt store", "hunt", "Menu", [](gm::Engine& e) { the<Kelvo::MenuManager>(e).OnclickStore(); }},
    {"hunt quit", "hunt", "Menu", [](gm::Engine& e) { the<Kelvo::MenuManager>(e).ShowQuit(); }},
    {"hunt play", "hunt", "GamePlay", [](gm::Engine& e) { the<Kelvo::GameController>(e).ShowGameplay(); }},
    {"hunt pause", "hunt", "GamePlay", [](gm::Engine& e) { the<Kelvo::GameController>(e).ShowPause(); }},
    {"hunt level complete", "hunt", "GamePlay",
     [](gm::Engine& e) { the<Kelvo::GameController>(e).ShowlevelComplete(); }},
    {"hunt level failed", "hunt", "GamePlay", [](gm::Engine& e) { the<Kelvo::GameController>(e).ShowLevelFailed(); }},
    {"rampage main menu", "rampage", "Mainmenu2", nullptr},
    {"rampage mode selection", "rampage", "Mode Selection", nullptr},
    {"rampage level selection", "rampage", "Level Selection", nullptr},
    {"rampage intro", "rampage", "ViewScene", nullptr},
    {"rampage play", "rampage", "GamePlay", nullptr},
    {"rampage pause", "rampage", "GamePlay", [](gm::Engine& e) { the<GamePlay>(e).pauseGame(); }},
    {"rampage level complete", "rampage", "Game Over", nullptr, "LevelComplete"},
    {"rampage time up", "rampage", "Game Over", nullptr, "TimeUp"},
};

// The touch sticks: their rings take the finger, though only the knob is a button.
constexpr const char* kStickRings[] = {"JoystickBase", "Stick"};

// The comparisons are strict, so rectangles that merely touch are apart: one spanning 0 to 50 does
// not overlap one that starts at 50.
bool overlap(const gm::Rect& a, const gm::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class BannerLayoutTest : public AdsTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    // Has to come after the base SetUp(), which resets the screen and would undo the resolution.
    gm::Screen::setResolution(GetParam().x, GetParam().y);
    ads->setShowStandIns(true);
    registerGameScenes(engine.scenes());
  }
  void TearDown() override {
    // The gate is process-wide and open() leaves it at 1, so it goes back to its initial 0 for the
    // tests that follow.
    ObjectivesState::objective_chek = 0;
    AdsTest::TearDown();
    gm::Screen::reset();
  }

  void open(const View& view) {
    ads->hideBanner();  // each view asks for its own
    gm::PreferenceStore::openInMemory();
    gm::PreferenceStore::setInt("TermsShown", 1);
    gm::PreferenceStore::setInt("userConsent", 1);
    gm::PreferenceStore::setString("LastDateTime", gm::Clock::now().toText());
    gm::PreferenceStore::setInt("CurrentLevel", 1);
    gm::PreferenceStore::setInt("Level", 1);
    gm::PreferenceStore::setInt("UnlockedLevel", 1);
    gm::PreferenceStore::setString("GameOver", view.gameOver);
    engine.scenes().setGame(view.game);
    ASSERT_TRUE(engine.scenes().loadNow(view.scene));
    engine.runFrames(2);
    ObjectivesState::objective_chek = 1;
    if (view.show) view.show(engine);
    // A screen that asks for none keeps the banner an earlier panel left.
    if (ads->bannerPlacement() < 0) ads->showBanner(AdPlacements::kMenuBanner);
    engine.runFrames(2);
  }

  // Canvas buttons, and the sprites the HUD's rays can hit.
  std::vector<std::pair<std::string, gm::Rect>> buttons(const gm::FrameRecord& frame) {
    std::vector<std::pair<std::string, gm::Rect>> out;
    for (const gm::UiItem& item : frame.ui) {
      const bool ring = std::find(std::begin(kStickRings), std::end(kStickRings), item.object) != std::end(kStickRings);
      if (item.isButton || ring) out.emplace_back(std::string(item.object), item.rect);
    }
    for (const gm::CameraPass& pass : frame.cameras) {
      for (const gm::DrawItem& item : pass.items) {
        if (item.layer != gm::Layers::kUI) continue;
        const gm::SceneObject* object = engine.find(std::string(item.object));
        const bool ring =
            std::find(std::begin(kStickRings), std::end(kStickRings), item.object) != std::end(kStickRings);
        if (object != nullptr && (ring || object->getComponent<gm::Collider>() != nullptr)) {
          out.emplace_back(std::string(item.object), item.screenRect);
        }
      }
    }
    return out;
  }
};

// Also: the ad privacy button, which moved to make room for the banner, overlaps no other button.
TEST_P(BannerLayoutTest, TheBannerIsWholeOnScreenAndCoversNoButton) {
  const gm::Rect screen{0.0f, 0.0f, static_cast<float>(GetParam().x), static_cast<float>(GetParam().y)};
  const auto apart = [](const std::vector<std::pair<std::string, gm::Rect>>& found, const std::string& name,
                        const gm::Rect& r) {
    for (const auto& [other, rect] : found) {
      if (other == name) continue;
      EXPECT_FALSE(overlap(r, rect)) << other << " at " << rect.x << ", " << rect.y << " " << rect.width << " x "
                                     << rect.height << " under " << name << " at " << r.x << ", " << r.y << " "
                                     << r.width << " x " << r.height;
    }
  };
  for (const View& view : kViews) {
    SCOPED_TRACE(view.name);
    open(view);
    const gm::FrameRecord& frame = engine.system<gm::RenderSystem>().lastFrame();
    const auto found = buttons(frame);
    EXPECT_FALSE(found.empty());
    const gm::UiItem* banner = frame.uiItem("BannerAd");
    ASSERT_NE(banner, nullptr) << "the banner shows";
    const gm::Rect b = banner->rect;
    EXPECT_TRUE(b.x >= screen.x && b.y >= screen.y && b.xMax() <= screen.xMax() && b.yMax() <= screen.yMax())
        << "whole on screen";
    apart(found, "the banner", b);
    const gm::UiItem* label = frame.uiItem("BannerAdText");
    ASSERT_NE(label, nullptr) << "the banner is labelled";
    EXPECT_NE(std::string(label->text).find("BANNER ADVERT"), std::string::npos) << label->text;
    if (const gm::UiItem* privacy = frame.uiItem("AdPrivacyButton")) apart(found, "AdPrivacyButton", privacy->rect);
  }
}

// The rampage GamePlay's panels that show with a banner: the "HOW TO PLAY"
// panel of a first run (the menu's banner is still up) and the pause dialog
// (with the panel banner). The banner covers neither their rims nor their lines.
TEST_P(BannerLayoutTest, TheBannerCoversNoPartOfTheRampageTutorialOrPauseDialog) {
  const View tutorial{"rampage tutorial", "rampage", "GamePlay",
                      [](gm::Engine&) { gm::AdService::instance()->showBanner(AdPlacements::kMenuBanner); }};
  const View pause{"rampage pause", "rampage", "GamePlay", [](gm::Engine& e) { the<GamePlay>(e).pauseGame(); }};
  // The list holds pointers to the two views, which spares copying them along with their stored
  // functions.
  for (const auto& [view, panel] : {std::pair{&tutorial, "TutorialPanel"}, std::pair{&pause, "PauseDialog"}}) {
    SCOPED_TRACE(view->name);
    open(*view);
    const gm::FrameRecord& frame = engine.system<gm::RenderSystem>().lastFrame();
    const gm::UiItem* banner = frame.uiItem("BannerAd");
    ASSERT_NE(banner, nullptr) << "the banner shows";
    const gm::SceneObject* root = engine.find(panel);
    // An inactive panel would draw nothing, and the loop below would have nothing to compare.
    ASSERT_TRUE(root != nullptr && root->activeInHierarchy());
    int parts = 0;
    for (const gm::CameraPass& pass : frame.cameras) {
      for (const gm::DrawItem& item : pass.items) {
        const gm::SceneObject* object = engine.find(std::string(item.object));
        // Narrows the check to what is drawn under the panel's root, text and frames included, not
        // just its buttons.
        if (object == nullptr || !object->transform().isChildOf(root->transform())) continue;
        ++parts;
        EXPECT_FALSE(overlap(item.screenRect, banner->rect))
            << item.object << " at " << item.screenRect.x << ", " << item.screenRect.y << " " << item.screenRect.width
            << " x " << item.screenRect.height << " under the banner up to " << banner->rect.yMax();
      }
    }
    // Guards against an empty pass: at least four drawn parts must have been compared.
    EXPECT_GT(parts, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, BannerLayoutTest,
                         ::testing::Values(glm::ivec2{720, 1280}, glm::ivec2{390, 844}, glm::ivec2{844, 390},
                                           glm::ivec2{1280, 720}, glm::ivec2{1920, 1080}, glm::ivec2{2340, 1080},
                                           glm::ivec2{1000, 700}, glm::ivec2{800, 480}, glm::ivec2{800, 360}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
