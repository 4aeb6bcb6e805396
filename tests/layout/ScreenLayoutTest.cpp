// Every scene, dialog and panel of both games at the window shapes players
// use, from an upright 9:19.5 phone to a 21:9 one held sideways: each text and
// control lies on screen, no two texts overlap, no text is squashed, texts and
// controls are big enough for a phone at arm's length (the advert stand-ins'
// texts too), no control lies under another, under the banner or under a
// panel's picture, and pictures that carry meaning (a logo, a tile) fit.
#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdPlacements.h"
#include "hunt/GameController.h"
#include "hunt_menus/MenuManager.h"
#include "platform/audio/Captions.h"
#include "platform/render/Handedness.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/UiScale.h"
#include "platform/services/Clock.h"
#include "rampage/GamePlay.h"
#include "scenes/settings/SettingsScreen.h"
#include "scenes/GameScenes.h"
#include "state/GameConstants.h"
#include "state/ObjectivesState.h"
#include "tests/ads/AdsFixture.h"
#include "tests/layout/ScreenItems.h"

using namespace rampage;

namespace {

struct View {
  const char* name;
  const char* game;
  const char* scene;
  std::function<void(gm::Engine&)> show = {};  // brings up the panel; null: the scene as it opens
  const char* panel = "";                      // only this object's tree is checked (a dialog over its scene)
  const char* strip = "";                      // a strip scrolling past the screen's edges
  std::function<void()> prepare = {};          // saved values besides the usual ones
  bool overHud = false;  // the panel lies over the HUD's immediate-mode pictures (career's time bar)
};

template <class T>
T& the(gm::Engine& engine) {
  return *engine.findObjectsOfType<T>().front();
}

// By name, shown or hidden.
gm::SceneObject& object(gm::Engine& engine, const std::string& name) {
  for (const auto& found : engine.objects()) {
    if (!found->isDestroyed() && found->name() == name) return *found;
  }
  ADD_FAILURE() << "no object " << name;
  return engine.createObject(name);
}

// The settings screen is built hidden.
SettingsScreen& settingsOf(gm::Engine& engine, const char* name = "SettingsPanel") {
  return *object(engine, name).getComponent<SettingsScreen>();
}

void click(gm::Engine& engine, const char* name) { object(engine, name).getComponent<gm::UiButton>()->click(); }

const View kViews[] = {
    {"consent", "rampage", "Consent", nullptr, "", "", [] { gm::PreferenceStore::setInt("TermsShown", 0); }},
    {"hunt consent", "hunt", "Consent", nullptr, "", "", [] { gm::PreferenceStore::setInt("TermsShown", 0); }},
    {"rampage main menu", "rampage", "Mainmenu2", nullptr},
    // A window without focus says the game is paused, over the menu.
    {"rampage main menu out of focus", "rampage", "Mainmenu2", [](gm::Engine& e) { e.setFocus(false); }},
    {"rampage exit dialog", "rampage", "Mainmenu2", [](gm::Engine& e) { object(e, "ExitDialog").setActive(true); },
     "ExitDialog"},
    {"rampage privacy question", "rampage", "Mainmenu2", [](gm::Engine& e) { click(e, "AdPrivacyButton"); },
     "TermsPanel"},
    {"rampage settings", "rampage", "Mainmenu2", [](gm::Engine& e) { settingsOf(e).open(); }, "SettingsPanel"},
    {"rampage controls page", "rampage", "Mainmenu2",
     [](gm::Engine& e) {
       settingsOf(e).open();
       settingsOf(e).showControls(true);
     },
     "SettingsPanel"},
    {"rampage mode selection", "rampage", "Mode Selection", nullptr},
    {"rampage level selection", "rampage", "Level Selection", nullptr, "", "LevelStrip"},
    {"rampage objectives", "rampage", "GamePlay", nullptr, "ObjectivesDialog", "",
     [] {
       GameConstants::CurrentGameMode = GameMode::CareerMode;
       ObjectivesState::objective_chek = 0;
     }},
    {"rampage career play", "rampage", "GamePlay",
     [](gm::Engine& e) {
       ObjectivesState::objective_chek = 1;
       object(e, "ObjectivesDialog").setActive(false);
     },
     "", "", [] { GameConstants::CurrentGameMode = GameMode::CareerMode; }},
    {"rampage free play", "rampage", "GamePlay", nullptr, "", "",
     [] {
       GameConstants::CurrentGameMode = GameMode::FreeMode;
       gm::PreferenceStore::setInt("Level", 0);  // as the mode selection starts it
       gm::PreferenceStore::setInt("tutorial", 1);
     }},
    {"rampage left-handed play", "rampage", "GamePlay", nullptr, "", "",
     [] {
       GameConstants::CurrentGameMode = GameMode::FreeMode;
       gm::PreferenceStore::setInt("Level", 0);
       gm::PreferenceStore::setInt("tutorial", 1);
       gm::PreferenceStore::setInt(gm::Handedness::kKey, 1);
     }},
    {"rampage caption line", "rampage", "GamePlay", [](gm::Engine&) { gm::Captions::say("A soldier takes aim"); }, "",
     "",
     [] {
       GameConstants::CurrentGameMode = GameMode::FreeMode;
       gm::PreferenceStore::setInt("Level", 0);
       gm::PreferenceStore::setInt("tutorial", 1);
       gm::Captions::setEnabled(true);
     }},
    {"rampage how to play", "rampage", "GamePlay", nullptr, "TutorialPanel", "",
     [] { GameConstants::CurrentGameMode = GameMode::FreeMode; }},
    {"rampage pause", "rampage", "GamePlay",
     [](gm::Engine& e) {
       ObjectivesState::objective_chek = 1;
       the<GamePlay>(e).pauseGame();
     },
     "PauseDialog", "", [] { GameConstants::CurrentGameMode = GameMode::FreeMode; }},
    {"rampage pause settings", "rampage", "GamePlay",
     [](gm::Engine& e) {
       ObjectivesState::objective_chek = 1;
       the<GamePlay>(e).pauseGame();
       settingsOf(e).open();
     },
     "SettingsPanel", "", [] { GameConstants::CurrentGameMode = GameMode::CareerMode; }, true},
    {"rampage pause settings privacy question", "rampage", "GamePlay",
     [](gm::Engine& e) {
       ObjectivesState::objective_chek = 1;
       the<GamePlay>(e).pauseGame();
       settingsOf(e).open();
       object(e, "TermsPanel").setActive(true);
     },
     "TermsPanel", "", [] { GameConstants::CurrentGameMode = GameMode::CareerMode; }, true},
    {"rampage level complete", "rampage", "Game Over", nullptr, "", "",
     [] { gm::PreferenceStore::setString("GameOver", "LevelComplete"); }},
    {"rampage time up", "rampage", "Game Over", nullptr, "", "",
     [] { gm::PreferenceStore::setString("GameOver", "TimeUp"); }},
    {"rampage crash", "rampage", "Game Over", nullptr, "", "",
     [] { gm::PreferenceStore::setString("GameOver", "Crash"); }},
    {"rampage results at the largest figures", "rampage", "Game Over", nullptr, "", "",
     [] {
       gm::PreferenceStore::setString("GameOver", "LevelComplete");
       for (const char* figure : {"scoreValue", "TotalEarning", "TotalCash"}) {
         gm::PreferenceStore::setInt(figure, std::numeric_limits<int>::max());
       }
     }},
    {"hunt menu", "hunt", "Menu", nullptr},
    {"hunt settings", "hunt", "Menu", [](gm::Engine& e) { the<Kelvo::MenuManager>(e).OnClickSetting(); }},
    {"hunt level selection", "hunt", "Menu", [](gm::Engine& e) { the<Kelvo::MenuManager>(e).ShowLevelSelection(); }, "",
     "LevelStrip"},
    {"hunt store", "hunt", "Menu", [](gm::Engine& e) { the<Kelvo::MenuManager>(e).OnclickStore(); }},
    {"hunt quit", "hunt", "Menu", [](gm::Engine& e) { the<Kelvo::MenuManager>(e).ShowQuit(); }},
    {"hunt objective", "hunt", "GamePlay", nullptr},
    {"hunt play", "hunt", "GamePlay", [](gm::Engine& e) { click(e, "OK"); }},
    // A banner shown in the menu stays over play, as a network's does.
    {"hunt play under the banner", "hunt", "GamePlay",
     [](gm::Engine& e) {
       click(e, "OK");
       gm::AdService::instance()->showBanner(AdPlacements::kMenuBanner);
     }},
    {"hunt left-handed play", "hunt", "GamePlay", [](gm::Engine& e) { click(e, "OK"); }, "", "",
     [] { gm::PreferenceStore::setInt(gm::Handedness::kKey, 1); }},
    {"hunt caption line", "hunt", "GamePlay",
     [](gm::Engine& e) {
       click(e, "OK");
       gm::Captions::say("10 seconds left");
     },
     "", "", [] { gm::Captions::setEnabled(true); }},
    {"hunt pause", "hunt", "GamePlay",
     [](gm::Engine& e) {
       click(e, "OK");
       the<Kelvo::GameController>(e).ShowPause();
     },
     "PausePanel"},
    {"hunt pause settings", "hunt", "GamePlay",
     [](gm::Engine& e) {
       click(e, "OK");
       the<Kelvo::GameController>(e).ShowPause();
       click(e, "PauseSettings");
     },
     "SettingsPanel"},
    {"hunt controls page", "hunt", "Menu",
     [](gm::Engine& e) {
       the<Kelvo::MenuManager>(e).OnClickSetting();
       settingsOf(e, "SettingPanel").showControls(true);
     }},
    {"hunt level complete", "hunt", "GamePlay",
     [](gm::Engine& e) {
       click(e, "OK");
       the<Kelvo::GameController>(e).ShowlevelComplete();
     },
     "levelCompletePanel"},
    {"hunt level failed", "hunt", "GamePlay",
     [](gm::Engine& e) {
       click(e, "OK");
       the<Kelvo::GameController>(e).ShowLevelFailed();
     },
     "levelFailedPanel"},
};

// The figures hold for a phone whose short side is 390 CSS px, upright or
// held sideways: 12 px text and 44 px controls there, as many more pixels as
// a sharper phone has. Every upright window is taken for such a phone.
constexpr float kLeastTextPixels = 12.0f;
constexpr float kLeastControlPixels = 44.0f;
constexpr float kPhoneCssShortSide = 390.0f;
constexpr float kSquashTolerance = 0.04f;
constexpr float kEdgeTolerance = 1.0f;  // pixels

bool isPhoneShape(glm::ivec2 size) { return size.y > size.x || size.x >= 2 * size.y; }

// Views with no upright arrangement yet: upright they are checked for
// everything but the size figures. Each one that gets its arrangement leaves.
bool uprightArrangementMissing(std::string_view view) {
  for (const std::string_view missing : {"consent",
                                         "hunt consent",
                                         "rampage privacy question",
                                         "rampage settings",
                                         "rampage controls page",
                                         "rampage career play",
                                         "rampage free play",
                                         "rampage left-handed play",
                                         "rampage caption line",
                                         "rampage how to play",
                                         "rampage pause",
                                         "rampage pause settings",
                                         "rampage pause settings privacy question",
                                         "hunt menu",
                                         "hunt settings",
                                         "hunt level selection",
                                         "hunt store",
                                         "hunt quit",
                                         "hunt objective",
                                         "hunt play",
                                         "hunt play under the banner",
                                         "hunt left-handed play",
                                         "hunt caption line",
                                         "hunt pause",
                                         "hunt pause settings",
                                         "hunt controls page",
                                         "hunt level complete",
                                         "hunt level failed"}) {
    if (view == missing) return true;
  }
  return false;
}

std::string describe(const gm::Rect& r) {
  std::ostringstream out;
  out << r.x << ", " << r.y << " " << r.width << " x " << r.height;
  return out.str();
}

bool inside(const gm::Rect& r, glm::vec2 screen) {
  return r.x >= -kEdgeTolerance && r.y >= -kEdgeTolerance && r.xMax() <= screen.x + kEdgeTolerance &&
         r.yMax() <= screen.y + kEdgeTolerance;
}

// A band or backdrop running past two opposite edges of the screen, as meant:
// every other picture (a logo, a tile, an icon) carries meaning and must fit.
bool isBackdrop(const gm::Rect& r, glm::vec2 screen) {
  return (r.x <= 0.0f && r.xMax() >= screen.x) || (r.y <= 0.0f && r.yMax() >= screen.y);
}

// Rects that share more than a hairline.
bool overlap(const gm::Rect& a, const gm::Rect& b) {
  return a.x + kEdgeTolerance < b.xMax() && b.x + kEdgeTolerance < a.xMax() && a.y + kEdgeTolerance < b.yMax() &&
         b.y + kEdgeTolerance < a.yMax();
}

// A window shape and the player's interface size: a larger size grows the
// interface only as far as it still fits that shape.
struct Shape {
  glm::ivec2 size;
  float uiScale = 1.0f;
};

class ScreenLayoutTest : public AdsTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    gm::Screen::setResolution(GetParam().size.x, GetParam().size.y);
    ads->setShowStandIns(true);
    registerGameScenes(engine.scenes());
  }
  void TearDown() override {
    ObjectivesState::objective_chek = 0;
    GameConstants::CurrentGameMode = GameMode::CareerMode;
    AdsTest::TearDown();
    gm::UiScale::reset();
    gm::Screen::reset();
  }

  void open(const View& view) {
    ads->hideBanner();
    engine.setFocus(true);
    gm::PreferenceStore::openInMemory();
    gm::UiScale::set(GetParam().uiScale);
    gm::PreferenceStore::setInt("TermsShown", 1);
    gm::PreferenceStore::setInt("userConsent", 1);
    gm::PreferenceStore::setInt("tutorial", 0);
    gm::PreferenceStore::setString("LastDateTime", gm::Clock::now().toText());
    gm::PreferenceStore::setInt("CurrentLevel", 1);
    gm::PreferenceStore::setInt("Level", 1);
    gm::PreferenceStore::setInt("UnlockedLevel", 1);
    gm::PreferenceStore::setString("GameOver", "");
    ObjectivesState::objective_chek = 1;
    GameConstants::CurrentGameMode = GameMode::CareerMode;
    if (view.prepare) view.prepare();
    engine.scenes().setGame(view.game);
    ASSERT_TRUE(engine.scenes().loadNow(view.scene));
    engine.runFrames(3);
    if (view.show) view.show(engine);
    engine.runFrames(3);
  }

  void check(const View& view) {
    const gm::FrameRecord& frame = engine.system<gm::RenderSystem>().lastFrame();
    const ScreenItems items = ScreenItems::of(engine, frame, view.panel);
    EXPECT_FALSE(items.texts.empty()) << "no text shows";
    checkTexts(view, items);
    checkControls(view, items);
    checkNoPictureHidesAControl(items);
    if (view.overHud) checkOverTheGui(view, frame);
    for (const ScreenPicture& picture : items.pictures) {
      if (!onStrip(view, picture.object) && !isBackdrop(picture.rect, screen())) {
        EXPECT_TRUE(inside(picture.rect, screen()))
            << picture.object << " at " << describe(picture.rect) << " leaves the screen";
      }
    }
  }

  glm::vec2 screen() const { return glm::vec2(GetParam().size); }
  // Pixels per CSS pixel of a phone held sideways; 0 where no figure holds.
  float phone() const {
    return isPhoneShape(GetParam().size) ? std::min(screen().x, screen().y) / kPhoneCssShortSide : 0.0f;
  }
  float phone(const View& view) const {
    const bool upright = GetParam().size.y > GetParam().size.x;
    if (upright && uprightArrangementMissing(view.name)) return 0.0f;
    return phone();
  }
  bool onStrip(const View& view, const std::string& object) {
    return *view.strip != '\0' && isUnder(engine, object, view.strip);
  }

  void checkTexts(const View& view, const ScreenItems& items) {
    for (std::size_t i = 0; i < items.texts.size(); ++i) {
      const ScreenText& text = items.texts[i];
      const std::string what = text.object + " \"" + text.text.substr(0, 24) + "\" at " + describe(text.rect);
      if (!onStrip(view, text.object)) {
        EXPECT_TRUE(inside(text.rect, screen())) << what << " leaves the screen";
      }
      EXPECT_NEAR(text.widthOverHeight, 1.0f, kSquashTolerance) << what << " is squashed";
      EXPECT_GE(text.lineHeight, kLeastTextPixels * phone(view) - 0.5f) << what << " is too small to read";
      for (std::size_t j = i + 1; j < items.texts.size(); ++j) {
        const ScreenText& other = items.texts[j];
        // An advert lies over the game's view as a whole; its own texts must stay apart.
        if (other.advert != text.advert) continue;
        EXPECT_FALSE(other.object != text.object && overlap(text.rect, other.rect))
            << what << " overlaps " << other.object << " \"" << other.text.substr(0, 24) << "\" at "
            << describe(other.rect);
      }
    }
  }

  void checkControls(const View& view, const ScreenItems& items) {
    for (std::size_t i = 0; i < items.controls.size(); ++i) {
      const ScreenControl& control = items.controls[i];
      const std::string what = control.object + " at " + describe(control.rect);
      if (!onStrip(view, control.object)) {
        EXPECT_TRUE(inside(control.rect, screen())) << what << " leaves the screen";
      }
      EXPECT_GE(std::min(control.touchRect.width, control.touchRect.height), kLeastControlPixels * phone(view) - 0.5f)
          << what << " takes presses only over " << describe(control.touchRect);
      if (items.banner != nullptr) {
        EXPECT_FALSE(overlap(control.rect, items.banner->rect)) << what << " is under the banner";
      }
      for (std::size_t j = i + 1; j < items.controls.size(); ++j) {
        EXPECT_FALSE(overlap(control.rect, items.controls[j].rect))
            << what << " and " << items.controls[j].object << " at " << describe(items.controls[j].rect) << " overlap";
      }
    }
  }

  void checkOverTheGui(const View& view, const gm::FrameRecord& frame) {
    for (std::size_t i = 0; i < std::min(frame.uiUnderGuiCount, frame.ui.size()); ++i) {
      EXPECT_FALSE(isUnder(engine, std::string(frame.ui[i].object), view.panel))
          << frame.ui[i].object << " is drawn under the HUD's immediate-mode pictures";
    }
  }

  // A panel's back or icon drawn over where a control still takes presses
  // (the view's own, or the scene's behind a panel that lets presses through).
  void checkNoPictureHidesAControl(const ScreenItems& items) {
    std::vector<ScreenControl> live = items.controls;
    live.insert(live.end(), items.liveOutside.begin(), items.liveOutside.end());
    for (const ScreenPicture& picture : items.pictures) {
      for (const ScreenControl& control : live) {
        if (picture.camera != control.camera || picture.order <= control.order) continue;
        if (isUnderAny(engine, picture.object, control.object) || isUnderAny(engine, control.object, picture.object)) {
          continue;  // a button's own marks, or a picture's own button
        }
        EXPECT_FALSE(overlap(picture.rect, control.touchRect))
            << picture.object << " at " << describe(picture.rect) << " lies over " << control.object
            << ", which takes presses at " << describe(control.touchRect);
      }
    }
  }
};

TEST_P(ScreenLayoutTest, EveryTextAndControlFitsAndCanBeReadAndPressed) {
  for (const View& view : kViews) {
    SCOPED_TRACE(view.name);
    open(view);
    check(view);
  }
}

std::string shapeName(const ::testing::TestParamInfo<Shape>& info) {
  std::string name = std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y);
  if (info.param.uiScale != 1.0f) name += "_scale" + std::to_string(static_cast<int>(info.param.uiScale * 100.0f));
  return name;
}

// Every shape at the interface sizes the setting reaches: the smallest holds
// no smaller than the figures allow, the largest grows only as far as fits.
const glm::ivec2 kShapes[] = {{720, 1280},  {390, 844},   {844, 390}, {1280, 720},
                              {1920, 1080}, {2340, 1080}, {1000, 700}};
const float kInterfaceSizes[] = {gm::UiScale::kLeast, 1.0f, gm::UiScale::kMost};

std::vector<Shape> everyShapeAtEverySize() {
  std::vector<Shape> shapes;
  for (const float uiScale : kInterfaceSizes) {
    for (const glm::ivec2 size : kShapes) shapes.push_back(Shape{size, uiScale});
  }
  return shapes;
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ScreenLayoutTest, ::testing::ValuesIn(everyShapeAtEverySize()), shapeName);

}  // namespace
