// Each game's page opens on the game's first scene, the consent question,
// drawn where and in the colours a headless run of the same scene at the
// same size puts its background and buttons.
#include <string>

#include "tests/browser/GameSiteFixture.h"
#include "tests/browser/HeadlessLayout.h"
#include "tests/browser/PixelChecks.h"

namespace {

using gm::test::bytesOf;
using gm::test::near;
using gm::test::pixelAt;

struct FirstSceneCase {
  const char* game;
  glm::ivec2 size;
};

void PrintTo(const FirstSceneCase& c, std::ostream* out) { *out << c.game << " " << c.size.x << "x" << c.size.y; }

class FirstScene : public GameSiteFixture, public ::testing::WithParamInterface<FirstSceneCase> {};

TEST_P(FirstScene, IsTheConsentQuestionWithItsBackgroundAndButtons) {
  const FirstSceneCase c = GetParam();
  const gm::test::HeadlessLayout layout(c.game, "Consent", c.size);
  openGame(c.game, "", c.size);
  const auto image =
      shot(std::string("browser_") + c.game + "_consent_" + std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
  ASSERT_TRUE(image);
  ASSERT_EQ(glm::ivec2(image->width, image->height), c.size);
  const glm::ivec3 background = bytesOf(layout.cameraBackground("Main Camera"));
  EXPECT_TRUE(near(pixelAt(*image, 4, 4), background, 3));
  EXPECT_TRUE(near(pixelAt(*image, c.size.x - 5, c.size.y - 5), background, 3));
  for (const char* button : {"Yes", "No"}) {
    const gm::test::ScreenPlace place = layout.uiElement(button);
    // Near the left edge of the button, clear of its centred label.
    const glm::vec2 look{place.min.x + 6.0f, place.centre().y};
    EXPECT_TRUE(near(pixelAt(*image, static_cast<int>(look.x), static_cast<int>(look.y)), bytesOf(place.colour), 4))
        << button << " at " << look.x << ", " << look.y;
  }
}

INSTANTIATE_TEST_SUITE_P(BothGames, FirstScene,
                         ::testing::Values(FirstSceneCase{"rampage", {1280, 720}}, FirstSceneCase{"hunt", {1280, 720}},
                                           FirstSceneCase{"rampage", {844, 390}}, FirstSceneCase{"hunt", {844, 390}}),
                         [](const ::testing::TestParamInfo<FirstSceneCase>& info) {
                           return std::string(info.param.game) + "_" + std::to_string(info.param.size.x) + "x" +
                                  std::to_string(info.param.size.y);
                         });

}  // namespace
