// The page with a mouse and with a phone held upright: a desktop browser's
// click answers the consent question (the page runs the phone platform, where
// the mouse acts as a finger), and the "turn your phone" sign covers the game
// while the page is upright and goes when it turns.
#include <chrono>
#include <string>

#include "tests/browser/GameSiteFixture.h"
#include "tests/browser/HeadlessLayout.h"

namespace {

class MouseAndTurn : public GameSiteFixture {
 protected:
  bool turnSignShows() {
    return page_->evaluate("!document.getElementById('turn').classList.contains('hidden')").get<bool>();
  }
};

TEST_F(MouseAndTurn, AMouseClickOnAgreeAnswersTheConsentQuestion) {
  const glm::ivec2 size{1280, 720};
  gm::test::ScreenPlace agree;
  {
    const gm::test::HeadlessLayout consent("rampage", "Consent", size);
    agree = consent.uiElement("Yes");
  }
  gm::test::BrowserPage& page = openGame("rampage", "", size);
  page.waitFrames(3);
  const std::size_t before = page.consoleLines().size();
  page.click(agree.centre());
  EXPECT_TRUE(logged("User consent: true", std::chrono::seconds(10), before))
      << "the click did not answer; the console said:\n"
      << page.consoleText();
}

TEST_F(MouseAndTurn, TheTurnYourPhoneSignShowsUprightAndGoesWhenTheScreenTurns) {
  gm::test::BrowserPage& page = openGame("hunt", "", {390, 844});
  page.waitFrames(3);
  EXPECT_TRUE(turnSignShows()) << "upright, and headless Chromium refuses the orientation lock";
  EXPECT_TRUE(logged("Page: turn your phone (shown)", std::chrono::seconds(5)));
  const auto upright = shot("browser_turn_your_phone_390x844");
  ASSERT_TRUE(upright);
  const std::size_t before = page.consoleLines().size();
  page.resize({844, 390});
  page.waitFrames(5);
  EXPECT_FALSE(turnSignShows());
  EXPECT_TRUE(logged("Page: turned (the sign is gone)", std::chrono::seconds(5), before));
  page.resize({390, 844});
  page.waitFrames(5);
  EXPECT_TRUE(turnSignShows()) << "upright again";
}

}  // namespace
