// A saved value outlives a reload of the page: the consent answer, stored in
// the browser's IndexedDB through the game's preference store, keeps the
// consent question away when the page comes back.
#include <chrono>
#include <string>

#include "tests/browser/GameSiteFixture.h"
#include "tests/browser/HeadlessLayout.h"
#include "tests/browser/PixelChecks.h"

namespace {

using gm::test::bytesOf;
using gm::test::near;
using gm::test::pixelAt;

class SavedAnswerReload : public GameSiteFixture {
 protected:
  // Whether the picture is the consent question: its background in a corner, the Agree button where it goes.
  bool showsConsent(const gm::PixelImage& image) const {
    const glm::vec2 agree{yes_.min.x + 6.0f, yes_.centre().y};
    return near(pixelAt(image, 4, 4), background_, 3) &&
           near(pixelAt(image, static_cast<int>(agree.x), static_cast<int>(agree.y)), bytesOf(yes_.colour), 4);
  }
  std::optional<gm::PixelImage> pictureNow() { return gm::PixelImage::decode(page_->screenshotPng()); }

  gm::test::ScreenPlace yes_;
  glm::ivec3 background_{0};
};

TEST_F(SavedAnswerReload, TheConsentAnswerKeepsTheQuestionAwayAfterAReload) {
  const glm::ivec2 size{1280, 720};
  {
    const gm::test::HeadlessLayout consent("hunt", "Consent", size);
    yes_ = consent.uiElement("Yes");
    background_ = bytesOf(consent.cameraBackground("Main Camera"));
  }
  gm::test::BrowserPage& page = openGame("hunt", "", size);
  page.waitFrames(3);
  auto first = pictureNow();
  ASSERT_TRUE(first && showsConsent(*first)) << "a fresh browser profile opens on the consent question";

  page.tap(yes_.centre());
  page.waitMilliseconds(1500);  // the menu opens and the answer is written through to IndexedDB
  auto answered = pictureNow();
  ASSERT_TRUE(answered);
  ASSERT_FALSE(near(pixelAt(*answered, 4, 4), background_, 3)) << "the Agree tap did not answer; the console said:\n"
                                                               << page.consoleText();

  const std::size_t before = page.consoleLines().size();
  page.reload();
  waitForFirstFrame(before);
  // The stored answer moves on to the menu after a short pause (the menu may
  // open under an advert stand-in); the question never shows.
  bool asked = false;
  const auto reloaded = pictureWhere(
      [&](const gm::PixelImage& image) {
        asked = asked || showsConsent(image);
        return !near(pixelAt(image, 4, 4), background_, 3);
      },
      std::chrono::seconds(15));
  EXPECT_FALSE(asked) << "the reloaded page asks again; the console said:\n" << page.consoleText();
  EXPECT_TRUE(reloaded) << "the reloaded page stayed on the consent scene";
  shot("browser_hunt_after_reload");
}

}  // namespace
