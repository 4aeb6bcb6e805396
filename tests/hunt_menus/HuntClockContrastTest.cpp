// The hunt clock's text reads on its panel in every part of its last seconds'
// blink, by WCAG's 4.5 : 1: the panel is see-through, so it is taken over
// black and over white (a bright sky), the worse counting.
#include <set>
#include <tuple>

#include "hunt/GameController.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "tests/hunt_menus/HuntSceneFixture.h"
#include "tests/support/TextContrast.h"

namespace {

// The panel's picture at its middle, its tint included.
gm::Color panelMiddle(const gm::UiImage& panel) {
  const gm::Color tint = panel.color;
  if (!panel.sprite || !panel.sprite->texture()) return tint;
  const gm::Texture& t = *panel.sprite->texture();
  const gm::Color p = t.pixel(t.width() / 2, t.height() / 2);
  return {p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a * tint.a};
}

class HuntClockContrastTest : public HuntSceneTest {};

TEST_F(HuntClockContrastTest, EveryPartOfTheLastSecondsBlinkReadsOnTheClocksPanel) {
  open("GamePlay");
  tap("OK");
  auto& game = component<Kelvo::GameController>("GameController");
  const gm::Color panel = panelMiddle(component<gm::UiImage>("Timer Panel"));
  const gm::UiText& clock = component<gm::UiText>("Timer");
  EXPECT_GE(gm::test::worstContrast(clock.color, panel), 4.5f) << "before the last seconds";
  Kelvo::TimeCounter& counter = *game.levelController.Timer;
  counter.incr = static_cast<int>(counter.seconds) - 5;
  // A whole blink and more, a frame at a time: every colour the clock shows.
  std::set<std::tuple<float, float, float, float>> seen;
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    engine.step();
    const gm::Color c = clock.color;
    if (seen.emplace(c.r, c.g, c.b, c.a).second) {
      EXPECT_GE(gm::test::worstContrast(c, panel), 4.5f)
          << "the clock at " << c.r << ", " << c.g << ", " << c.b << ", " << c.a;
    }
  }
  EXPECT_GE(seen.size(), 2u) << "the clock blinks";
}

}  // namespace
