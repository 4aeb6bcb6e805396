// A hunt level started from the hunt menu in the browser by taps alone: the
// same taps played on a headless run of the menu say where each button is
// and which screen comes next (the daily reward, an advert stand-in).
#include <chrono>
#include <functional>
#include <string>

#include "tests/browser/GameSiteFixture.h"
#include "tests/browser/HeadlessLayout.h"
#include "tests/browser/PixelChecks.h"

namespace {

using gm::test::bytesOf;
using gm::test::near;
using gm::test::pixelAt;

class HuntLevelStart : public GameSiteFixture {
 protected:
  // A tap on a canvas element in the browser and on the headless run, then a pause in both.
  void tapBoth(gm::test::HeadlessLayout& mirror, const std::string& name) {
    ASSERT_TRUE(mirror.shown(name)) << name << " is not on the headless screen";
    page_->tap(mirror.uiElement(name).centre());
    mirror.tap(name, 0.5f);
    page_->waitMilliseconds(500);
  }
  void closeAnyInterstitial(gm::test::HeadlessLayout& mirror) {
    if (mirror.shown("InterstitialAd")) tapBoth(mirror, "InterstitialAdClose");
  }
  // Screenshots until one passes the check or the time is up.
  std::optional<gm::PixelImage> pictureWhere(const std::function<bool(const gm::PixelImage&)>& check,
                                             std::chrono::seconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::optional<gm::PixelImage> image;
    do {
      image = gm::PixelImage::decode(page_->screenshotPng());
      if (image && check(*image)) return image;
      page_->waitMilliseconds(300);
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
  }
};

TEST_F(HuntLevelStart, LevelOneStartsFromTheMenuByTaps) {
  const glm::ivec2 size{1280, 720};
  gm::test::HeadlessLayout mirror("hunt", "Menu", size);
  openGame("hunt", "--scene Menu --platform phone", size);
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

  const auto level = pictureWhere(
      [&](const gm::PixelImage& image) {
        const glm::vec2 look{ok.min.x + 6.0f, ok.centre().y};
        return near(pixelAt(image, static_cast<int>(look.x), static_cast<int>(look.y)), bytesOf(ok.colour), 4);
      },
      std::chrono::seconds(20));
  ASSERT_TRUE(level) << "the level's objective never showed; the console said:\n" << page_->consoleText();
  shot("browser_hunt_level_start");
  int skyPoints = 0;
  for (int x = 8; x < size.x; x += 16) skyPoints += near(pixelAt(*level, x, size.y / 10), sky, 3) ? 1 : 0;
  EXPECT_GT(skyPoints, size.x / 16 / 3) << "little sky above the level";
}

}  // namespace
