// A hunt level started from the hunt menu in the browser by taps alone: the
// same taps played on a headless run of the menu say where each button is
// and which screen comes next (the daily reward, an advert stand-in).
#include <chrono>
#include <string>

#include "tests/browser/GameSiteFixture.h"
#include "tests/browser/HeadlessLayout.h"
#include "tests/browser/PixelChecks.h"

namespace {

using gm::test::bytesOf;
using gm::test::near;
using gm::test::pixelAt;

// The fill of the OK button's picture (its colour is in the picture, its tint is white), bytes.
constexpr glm::ivec3 kOkFill{51, 158, 64};

class HuntLevelStart : public GameSiteFixture, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  // A tap on a canvas element in the browser and on the headless run, then a pause in both.
  void tapBoth(gm::test::HeadlessLayout& mirror, const std::string& name) {
    ASSERT_TRUE(mirror.shown(name)) << name << " is not on the headless screen";
    shot("browser_hunt_before_" + name + "_" + std::to_string(page_->viewport().x));
    page_->tap(mirror.uiElement(name).centre());
    mirror.tap(name, 0.5f);
    page_->waitMilliseconds(500);
  }
  void closeAnyInterstitial(gm::test::HeadlessLayout& mirror) {
    if (mirror.shown("InterstitialAd")) tapBoth(mirror, "InterstitialAdClose");
  }
};

TEST_P(HuntLevelStart, LevelOneStartsFromTheMenuByTaps) {
  const glm::ivec2 size = GetParam();
  const std::string sizeName = std::to_string(size.x) + "x" + std::to_string(size.y);
  gm::test::HeadlessLayout mirror("hunt", "Menu", size);
  openGame("hunt", "--scene Menu", size);
  page_->waitFrames(3);
  closeAnyInterstitial(mirror);
  if (mirror.shown("DailyRewardPanel")) tapBoth(mirror, "DailyRewardClose");
  tapBoth(mirror, "PlayButton");
  closeAnyInterstitial(mirror);
  tapBoth(mirror, "Level1");
  tapBoth(mirror, "LevelNext");
  // The menu's loading pause, four seconds, then the level.
  mirror.runSeconds(4.5f);
  ASSERT_EQ(mirror.sceneName(), "GamePlay");
  ASSERT_TRUE(mirror.shown("OK")) << "the level opens on its objective";
  const gm::test::ScreenPlace ok = mirror.uiElement("OK");
  const glm::ivec3 sky = bytesOf(mirror.cameraBackground("Main Camera"));

  // The level's sky above, its objective panel's OK button in front.
  const auto skyShare = [&](const gm::PixelImage& image) {
    int points = 0;
    for (int x = 8; x < size.x; x += 16) points += near(pixelAt(image, x, size.y / 10), sky, 3) ? 1 : 0;
    return static_cast<float>(points) / static_cast<float>(size.x / 16);
  };
  const auto level =
      pictureWhere([&](const gm::PixelImage& image) { return skyShare(image) > 0.33f; }, std::chrono::seconds(20));
  shot("browser_hunt_level_start_" + sizeName);
  ASSERT_TRUE(level) << "the level never showed; the console said:\n" << page_->consoleText();
  const glm::vec2 look{ok.min.x + 8.0f, ok.centre().y};
  const glm::ivec3 got = pixelAt(*level, static_cast<int>(look.x), static_cast<int>(look.y));
  EXPECT_TRUE(near(got, kOkFill, 16)) << "no objective's OK button at " << look.x << ", " << look.y << ": " << got.x
                                      << " " << got.y << " " << got.z;
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, HuntLevelStart,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(844, 390)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
