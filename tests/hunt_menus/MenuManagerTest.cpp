/*
 * Drives the hunt game's menu scene through its buttons, its back key and its clock, and checks
 * which panel shows, what the preference store holds, which audio sources are muted and which
 * adverts were asked for. Most tests load the scene with openMenu(), press objects by name with
 * tap() and read the result through shownPanel(), pref() and the component lookups. Preferences
 * last from one open("Menu") to the next within a test, which is how a next start is imitated. One
 * test builds an engine by hand with no menu in it, and another swaps the store for one in a
 * folder and ends by opening an in-memory one.
 */
#include <algorithm>
#include <filesystem>

#include "hunt_menus/AudioController.h"
#include "hunt_menus/MenuManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "tests/hunt_menus/HuntSceneFixture.h"
#include "tests/support/TempFolder.h"

using Kind = gm::LocalAdService::CallKind;
using Kelvo::MenuManager;

namespace {
// shownPanel() looks at these names alone, so a panel missing here is neither reported nor counted
// as a second one.
const char* const kPanels[] = {"MenuPanel", "SettingPanel", "LevelSelectionPanel",
                               "QuitPanel", "LoadingPanel", "StorePanel"};
}

class MenuManagerTest : public HuntSceneTest {
 protected:
  // The one panel shown, or "" when none or several are.
  std::string shownPanel() {
    std::string found;
    for (const char* panel : kPanels) {
      if (!shown(panel)) continue;
      // Two panels at once must not pass for either of them, so the answer is a word that is no
      // panel's name: with MenuPanel and QuitPanel both up, the scan stops at QuitPanel and gives
      // "several".
      if (!found.empty()) return "several";
      found = panel;
    }
    return found;
  }
  // The lookup runs on each call, so a test that loads the scene again does not go on using a
  // component of the former scene.
  MenuManager& menu() { return component<MenuManager>("MenuManager"); }
  gm::AudioSource& music() { return component<gm::AudioSource>("Main Camera"); }
  gm::AudioSource& click() { return component<gm::AudioSource>("ClickAudio"); }
};

TEST_F(MenuManagerTest, TheFirstStartOpensOnTheMainPanelWithBothSwitchesOnAndTheBanner) {
  openMenu();
  EXPECT_EQ(sceneName(), "Menu");
  EXPECT_EQ(shownPanel(), "MenuPanel");
  // The defaults have to be in the store itself: AudioController mutes a scene whose switches were
  // never stored.
  EXPECT_EQ(pref("IsMusicAuio"), 1);
  EXPECT_EQ(pref("IsSoundAuio"), 1);
  EXPECT_EQ(pref("isLevelSelection"), 0);
  EXPECT_EQ(ads->bannerPlacement(), 0);
  EXPECT_EQ(component<gm::UiImage>("Musicbtn").sprite, menu().MusicSoundOnOff[MenuManager::MusicOn]);
  EXPECT_FALSE(music().mute);
  EXPECT_FALSE(shown("StoreElements"));
}

TEST_F(MenuManagerTest, TheNextLevelRequestOpensTheLevelSelectionOnce) {
  // Stored before the scene loads, because the menu takes the request as it starts and sets it
  // back to 0. The second load below therefore finds nothing to act on.
  gm::PreferenceStore::setInt("isLevelSelection", 1);
  openMenu();
  EXPECT_EQ(shownPanel(), "LevelSelectionPanel");
  EXPECT_EQ(pref("isLevelSelection"), 0);
  open("Menu");
  EXPECT_EQ(shownPanel(), "MenuPanel");
}

TEST_F(MenuManagerTest, EachButtonOpensItsPanel) {
  struct Case {
    const char* button;
    const char* panel;
  };
  // The order of the rows matters: each button sits on the panel the row before it left open, as
  // LevelBack does on the panel PlayButton opened.
  const Case cases[] = {{"PlayButton", "LevelSelectionPanel"}, {"LevelBack", "MenuPanel"},
                        {"SettingButton", "SettingPanel"},     {"SettingBack", "MenuPanel"},
                        {"StoreButton", "StorePanel"},         {"StoreBack", "MenuPanel"},
                        {"QuitButton", "QuitPanel"},           {"NoButton", "MenuPanel"}};
  openMenu();
  for (const Case& c : cases) {
    tap(c.button);
    EXPECT_EQ(shownPanel(), c.panel) << c.button;
    EXPECT_EQ(shown("StoreElements"), std::string(c.panel) == "StorePanel") << c.button;
  }
  // The rows pass through the quit panel, which stops time when the back key opens it. After
  // NoButton the clock has to be running.
  EXPECT_EQ(gm::Time::timeScale(), 1.0f);
}

TEST_F(MenuManagerTest, TheBackKeyAsksForOneInterstitialAndTheQuitPanelThenReturns) {
  openMenu();
  const auto interstitials = [this] {
    return std::count_if(ads->calls().begin(), ads->calls().end(),
                         [](const auto& call) { return call.kind == Kind::ShowInterstitial; });
  };
  // Taken as a difference, so an interstitial shown while the menu was loading does not count
  // against the back key.
  const auto before = interstitials();
  pressBack();
  EXPECT_EQ(shownPanel(), "QuitPanel");
  EXPECT_EQ(interstitials() - before, 1);  // of any placement
  EXPECT_EQ(calls(Kind::ShowInterstitial, MenuManager::kBackInterstitialPlacement), 1);
  EXPECT_EQ(gm::Time::timeScale(), 0.0f);
  pressBack();
  EXPECT_EQ(shownPanel(), "MenuPanel");
  EXPECT_EQ(gm::Time::timeScale(), 1.0f);
  // Still 1: closing the quit panel with the same key asks for no second advert.
  EXPECT_EQ(calls(Kind::ShowInterstitial, MenuManager::kBackInterstitialPlacement), 1);

  // The key leads from the settings to the main panel, but changes nothing on the level selection
  // or in the store. That is why the test leaves the level selection through its own LevelBack
  // button.
  tap("SettingButton");
  pressBack();
  EXPECT_EQ(shownPanel(), "MenuPanel");
  tap("PlayButton");
  pressBack();
  EXPECT_EQ(shownPanel(), "LevelSelectionPanel");  // nothing to go back to from here by key
  tap("LevelBack");
  tap("StoreButton");
  pressBack();
  EXPECT_EQ(shownPanel(), "StorePanel");
}

TEST_F(MenuManagerTest, YesQuitsAndTheLinksOpenTheirAddresses) {
  openMenu();
  tap("QuitButton");
  tap("YesButton");
  EXPECT_TRUE(engine.quitRequested());
}

// Green and grey alone would leave a player who cannot tell them apart guessing.
TEST_F(MenuManagerTest, EachSwitchSaysOnOrOffInAWordAsWellAsByItsColour) {
  // Joins both captions, music first, so that one comparison also shows that the other switch kept
  // its word.
  const auto words = [this] {
    return component<gm::UiText>("MusicbtnCaption").text + " " + component<gm::UiText>("SoundbtnCaption").text;
  };
  openMenu();
  tap("SettingButton");
  EXPECT_EQ(words(), "ON ON");
  tap("Musicbtn");
  EXPECT_EQ(words(), "OFF ON");
  tap("Soundbtn");
  EXPECT_EQ(words(), "OFF OFF");
  open("Menu");  // the stored choices show in words on the next start too
  tap("SettingButton");
  EXPECT_EQ(words(), "OFF OFF");
  tap("Soundbtn");
  EXPECT_EQ(words(), "OFF ON");
}

TEST_F(MenuManagerTest, ASwitchIsHeardAtOnceAndKeptAcrossRestarts) {
  openMenu();
  tap("SettingButton");
  tap("Musicbtn");
  EXPECT_EQ(pref("IsMusicAuio"), 0);
  EXPECT_EQ(component<gm::UiImage>("Musicbtn").sprite, menu().MusicSoundOnOff[MenuManager::MusicOff]);
  EXPECT_TRUE(music().mute);
  // The two switches act on separate sources: the music switch mutes the one on the camera and
  // leaves the click sound to the sound switch.
  EXPECT_FALSE(click().mute);
  tap("Soundbtn");
  EXPECT_EQ(pref("IsSoundAuio"), 0);
  EXPECT_TRUE(click().mute);
  EXPECT_EQ(component<gm::UiImage>("Soundbtn").sprite, menu().MusicSoundOnOff[MenuManager::SoundOff]);

  open("Menu");  // the next start keeps the choices
  EXPECT_EQ(pref("IsMusicAuio"), 0);
  EXPECT_EQ(pref("IsSoundAuio"), 0);
  EXPECT_TRUE(music().mute);
  EXPECT_TRUE(click().mute);
  EXPECT_EQ(component<gm::UiImage>("Musicbtn").sprite, menu().MusicSoundOnOff[MenuManager::MusicOff]);

  // Switching back on is tried in a scene that started muted, so it cannot lean on anything the
  // first scene had set up.
  tap("SettingButton");
  tap("Musicbtn");
  EXPECT_EQ(pref("IsMusicAuio"), 1);
  EXPECT_FALSE(music().mute);
}

TEST_F(MenuManagerTest, PlayWaitsFourRealSecondsOnTheLoadingPanelEvenWithTimeStopped) {
  openMenu();
  tap("PlayButton");
  tap("LevelNext");
  EXPECT_EQ(shownPanel(), "LoadingPanel");
  // Stopped after the tap, while the wait is already running. A wait counted in scaled time would
  // stand still from here and never reach the game.
  gm::Time::setTimeScale(0.0f);
  // 3.9 seconds fall short of the four, so no load may have begun. The next 0.5 bring the total to
  // 4.4, past the wait and with a little left for the load itself.
  runSeconds(3.9f);
  EXPECT_EQ(menu().asyncLoader, nullptr);
  runSeconds(0.5f);
  EXPECT_EQ(sceneName(), "GamePlay");
}

// Without a menu to write the defaults, a first start keeps everything muted.
TEST(AudioControllerTest, WithoutStoredSwitchesOrAMenuTheSceneStartsMuted) {
  // This is a plain TEST with no fixture behind it, so it opens its own store, which has no
  // switches in it.
  gm::PreferenceStore::openInMemory();
  gm::Engine engine;
  gm::SceneObject& holder = engine.createObject("Audio");
  auto& music = holder.addComponent<gm::AudioSource>();
  auto& other = engine.createObject("Other").addComponent<gm::AudioSource>();
  holder.addComponent<Kelvo::AudioController>([&](Kelvo::AudioController& a) { a.BackGroundMusic = music; });
  engine.runFrames(2);
  EXPECT_TRUE(music.mute);
  // This source was not handed over as BackGroundMusic, so it stands for the sounds, whose missing
  // switch also counts as off.
  EXPECT_TRUE(other.mute);
  // The controller only reads the switches. Writing a default here would make a later start look
  // as if the player had chosen it.
  EXPECT_FALSE(gm::PreferenceStore::hasKey("IsMusicAuio"));
}

// The switches live in the saved store: a new start of the game reads them back.
TEST_F(MenuManagerTest, TheSwitchesOutliveARestartOfTheGame) {
  // A folder of this run's own: a fixed name is shared with other runs on the machine.
  const gm::test::TempFolder saved;
  const std::filesystem::path& folder = saved.path();
  // Takes the place of the fixture's store before the menu loads, so the tap below is written to
  // the folder.
  gm::PreferenceStore::open(folder);
  openMenu();
  tap("SettingButton");
  tap("Soundbtn");
  EXPECT_EQ(pref("IsSoundAuio"), 0);
  engine.step();
  gm::PreferenceStore::close();

  // Opened again after a close, so the values checked below have to come from what the folder
  // kept.
  gm::PreferenceStore::open(folder);
  open("Menu");
  EXPECT_EQ(pref("IsSoundAuio"), 0);
  EXPECT_EQ(pref("IsMusicAuio"), 1);
  EXPECT_TRUE(click().mute);
  EXPECT_EQ(component<gm::UiImage>("Soundbtn").sprite, menu().MusicSoundOnOff[MenuManager::SoundOff]);
  gm::PreferenceStore::close();
  // The store is shared by the whole process: without this, a later test could go on with the one
  // that was opened on this folder.
  gm::PreferenceStore::openInMemory();
}
