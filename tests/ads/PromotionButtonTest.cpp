/*
 * Lays out a promotion folder on disk, opens the menu over it and checks which picture the button
 * shows and which page a tap opens. Since the zip file is already there, no download gets in the
 * way. The sequence number in the preferences links one showing to the next, so tests that depend
 * on the order set it first. Files stay in the folder between openings unless a test removes them.
 */
#include <string>
#include <vector>

#include "PromotionFixture.h"
#include "ads/CPAnim.h"

namespace {

// The button over a promotion folder left by an earlier run: the zip is there,
// so nothing is downloaded.
class PromotionButtonTest : public PromotionTest {
 protected:
  // The zip holds plain text and is no real archive: its presence under this name is enough to
  // prevent a download. Files from an earlier call are kept, so loops that change the names delete
  // the folder first.
  void openMenuOver(const std::vector<adstest::ZipFile>& files) {
    const std::filesystem::path folder = dataFolder / "CP Plugin";
    std::filesystem::create_directories(folder);
    adstest::writeFile(folder / "com.gravmoor.rampage.zip", "an earlier download");
    for (const adstest::ZipFile& f : files) adstest::writeFile(folder / f.name, f.data);
    openMenu();
    engine.step();
  }
  bool buttonShown() { return object("PromotionCanvas").transform().children().front()->sceneObject().activeSelf(); }
  // The plugin's random is an index into fileNames. At least one picture must have been collected,
  // otherwise at() throws.
  std::string shownName() { return plugin().fileNames.at(static_cast<std::size_t>(plugin().random)); }

  const std::string png = adstest::pngPicture(8, 8, 40);
};

TEST_F(PromotionButtonTest, PicturesShownInTurnStartAgainAfterTheLast) {
  struct Case {
    int stored;
    const char* shown;
  };
  // The stored number is the picture shown last and the next one follows: 0 gives index 1, b.png,
  // while 2 runs past the end and returns to a.png. Numbers outside the list, such as -9 and 40,
  // start at a.png as well.
  for (const Case c : {Case{2, "a.png"}, Case{0, "b.png"}, Case{1, "c.png"}, Case{-9, "a.png"}, Case{40, "a.png"}}) {
    SCOPED_TRACE(c.stored);
    gm::PreferenceStore::setInt("adImageLoadSequence", c.stored);
    openMenuOver({{"a.png", png}, {"b.png", png}, {"c.png", png}});
    EXPECT_EQ(shownName(), c.shown);
    // The shown index is written back, which lets the next showing carry on from there.
    EXPECT_EQ(gm::PreferenceStore::getInt("adImageLoadSequence"), plugin().random);
  }
  EXPECT_EQ(server.requestsFor(kZipPath), 0);
}

TEST_F(PromotionButtonTest, OnlyExactPngAndJpgNamesAreCollected) {
  // Only z.jpg passes: the ending is compared with its case, so x.PNG is left out, and .jpeg does
  // not count as .jpg.
  openMenuOver({{"x.PNG", png}, {"y.jpeg", png}, {"notes.txt", "hi"}, {"z.jpg", adstest::jpegPicture(8, 8)}});
  EXPECT_EQ(plugin().fileNames, std::vector<std::string>{"z.jpg"});
  EXPECT_TRUE(log.contains("****** CP Plugin: Loaded File: z.jpg"));
}

TEST_F(PromotionButtonTest, TheStorePageComesFromThePictureNameWhenItIsAPlainIdentifier) {
  struct Case {
    const char* file;
    const char* opened;  // empty: nothing may be opened
  };
  // The ending is removed wherever it repeats, so A.png.png becomes A, and ..png leaves a single
  // dot. Names holding & or % would alter the address, so they open nothing.
  const std::vector<Case> cases = {
      {"com.example.game.png", "https://play.google.com/store/apps/details?id=com.example.game"},
      {"A.png.png", "https://play.google.com/store/apps/details?id=A"},
      {"my_game.jpg", "https://play.google.com/store/apps/details?id=my_game"},
      {"evil&referrer=x.png", ""},
      {"a%2F..%2Fb.png", ""},
      {"..png", "https://play.google.com/store/apps/details?id=."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Without this the previous case's picture would stay in the folder and could be the one
    // shown.
    std::filesystem::remove_all(dataFolder / "CP Plugin");
    opener->clear();
    const bool jpeg = std::string(c.file).ends_with(".jpg");
    openMenuOver({{c.file, jpeg ? adstest::jpegPicture(8, 8) : png}});
    // Shows that the picture itself was accepted, so an empty list after the tap is down to its
    // name.
    ASSERT_TRUE(plugin().filesLoadedAndReady);
    click("PromotionPicture");
    if (std::string(c.opened).empty()) {
      EXPECT_TRUE(opener->opened().empty());
    } else {
      EXPECT_EQ(opener->opened(), std::vector<std::string>{c.opened});
    }
  }
}

TEST_F(PromotionButtonTest, TheOtherStoresOpenTheirOwnPagesOrNone) {
  openMenuOver({{"com.example.game.png", png}});
  initializer()->storeType = CPPluginInitializer::Store::Amazon;
  click("PromotionPicture");
  EXPECT_EQ(opener->opened(), std::vector<std::string>{"amzn://apps/android?p=com.example.game"});
  initializer()->storeType = CPPluginInitializer::Store::Apple;
  click("PromotionPicture");
  // Still the Amazon page alone: the tap for Apple adds nothing and leaves the plugin no longer
  // ready.
  EXPECT_EQ(opener->opened().size(), 1u);
  EXPECT_FALSE(plugin().filesLoadedAndReady);
}

TEST_F(PromotionButtonTest, ADamagedOrOversizedPictureIsSkippedAndTheNextOneShows) {
  gm::PreferenceStore::setInt("adImageLoadSequence", -1);  // start with the first
  // The first file has a PNG signature followed by junk, the second a header claiming 100000 x
  // 100000, ten thousand million pixels. Both are passed over within one showing, so the index
  // goes from 0 to 2.
  openMenuOver({{"a.broken.png", "\x89PNG\r\n\x1a\nnot really"},
                {"b.huge.png", adstest::pngHeaderClaiming(100000, 100000)},
                {"c.good.jpg", adstest::jpegPicture(12, 10)}});
  EXPECT_EQ(shownName(), "c.good.jpg");
  ASSERT_TRUE(plugin().adImage->texture);
  EXPECT_EQ(plugin().adImage->texture->width(), 12);
  EXPECT_TRUE(log.containsError("CPK: skipped the picture a.broken.png"));
  EXPECT_TRUE(log.containsError("CPK: skipped the picture b.huge.png"));
  EXPECT_TRUE(buttonShown());
  click("PromotionPicture");
  // The page has to follow the picture on display, not the ones skipped before it.
  EXPECT_EQ(opener->opened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=c.good"});
}

TEST_F(PromotionButtonTest, WithNoPictureTheButtonStaysHiddenAndATapOpensNothing) {
  for (const bool anyFile : {false, true}) {
    // True lays down a file that is no picture by name, false one with a picture's name but
    // damaged content. Both have to end with nothing to show.
    SCOPED_TRACE(anyFile);
    std::filesystem::remove_all(dataFolder / "CP Plugin");
    if (anyFile) {
      openMenuOver({{"readme.txt", "no pictures"}});
    } else {
      openMenuOver({{"only.png", "damaged"}});
    }
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(plugin().filesLoadedAndReady);
    // Called directly, because a hidden button cannot be relied on to pass a tap on.
    plugin().OpenURL();
    plugin().ShowAdButton();
    EXPECT_FALSE(buttonShown());
    EXPECT_TRUE(opener->opened().empty());
  }
  EXPECT_TRUE(log.containsError("********* CPK: No Files Found"));
}

TEST_F(PromotionButtonTest, ShowingTheButtonAgainMovesToTheNextPicture) {
  gm::PreferenceStore::setInt("adImageLoadSequence", -1);
  openMenuOver({{"a.png", png}, {"b.png", png}});
  EXPECT_EQ(shownName(), "a.png");
  plugin().HideAdButton();
  EXPECT_FALSE(buttonShown());
  plugin().ShowAdButton();
  EXPECT_TRUE(buttonShown());
  // The stored -1 led to index 0, and showing the button again moves on to index 1.
  EXPECT_EQ(shownName(), "b.png");
  // Showing again must not collect the same files a second time, which would make four names.
  EXPECT_EQ(plugin().fileNames.size(), 2u);
}

TEST_F(PromotionButtonTest, ASceneKeepsOnlyItsFirstButtonAndTheButtonRocksEvenWhenTimeStands) {
  openMenuOver({{"a.png", png}});
  CPPlugin* first = CPPlugin::instance.get();
  gm::SceneObject& second = engine.createObject("Second");
  second.addComponent<CPPlugin>();
  // The surplus plugin goes together with its object, and the step gives that removal time to take
  // effect.
  engine.step();
  EXPECT_EQ(CPPlugin::instance.get(), first);
  EXPECT_EQ(engine.find("Second"), nullptr);

  // With the scale at 0 scaled time stands still, so a changed angle means that the rocking runs
  // on unscaled time.
  gm::Time::setTimeScale(0.0f);
  const float before = object("PromotionButton").transform().localEulerAngles().z;
  stepSeconds(0.5f);
  const float after = object("PromotionButton").transform().localEulerAngles().z;
  EXPECT_NE(before, after);
}

}  // namespace
