/*
 * Builds the level selection screen under the menu canvas: a title, a long strip of level buttons,
 * a scroll bar that slides the strip, and the Back and Play buttons. Taps go to the LevelSelection
 * component, and the same component receives the buttons, the selector and the scroll bar as its
 * fields. The strip has to exist before the scrolling is added, and the scroll bar before it is
 * looked up and handed over. All widths derive from the spacing and the level count, so a change
 * to either moves the buttons, the handle and the travel together.
 */
#include <string>

#include "hunt/LevelProgress.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiScrollbar.h"
#include "scenes/ads/BannerClearance.h"
#include "scenes/hunt/HuntUi.h"
#include "scenes/rampage/HudTextures.h"
#include "scenes/hunt/LevelStripScroller.h"
#include "scenes/hunt/MenuSceneParts.h"
#include "scenes/hunt/SceneCall.h"

namespace {

using Kelvo::LevelSelection;

constexpr float kButtonSize = 116.0f;
constexpr float kSpacing = 140.0f;
constexpr float kView = 760.0f;  // canvas units of the row shown at once
constexpr float kStripWidth = kSpacing * Kelvo::LevelProgress::kLevelCount;
const gm::Color kLevelColor(0.3f, 0.5f, 0.78f);

// A level button whose first child is its lock icon, as the selection expects.
gm::SceneObject& levelButton(gm::Transform& strip, int level, gm::Ref<LevelSelection> levels) {
  const std::string name = "Level" + std::to_string(level);
  gm::SceneObject& button = gm::SceneObject::create(name, &strip);
  // Centres each button in its own slot, counted from the strip's left edge. With ten levels the
  // strip would be 1400 wide, so level 1 lies at -700 + 70 = -630 and level 10 at 630.
  const float x = -kStripWidth * 0.5f + kSpacing * (static_cast<float>(level) - 0.5f);
  button.addComponent<gm::RectTransform>().place({0.5f, 0.5f}, {x, 0.0f}, {kButtonSize, kButtonSize});
  button.addComponent<gm::UiImage>([](gm::UiImage& i) {
    i.sprite = HuntUi::roundedSprite({kButtonSize, kButtonSize});
    i.color = kLevelColor;
  });
  // The lock is created before the number, because the first child is the one taken for the lock.
  // Its text and padlock are children of the lock, not of the button, so they belong to whatever
  // is done with it.
  gm::UiImage& lock =
      HuntUi::image("Lock", button.transform(), {0.0f, 0.0f}, {kButtonSize, kButtonSize},
                    gm::Color(0.05f, 0.05f, 0.08f, 0.7f), HuntUi::roundedSprite({kButtonSize, kButtonSize}));
  HuntUi::label("LockText", lock.transform(), {0.0f, -38.0f}, {kButtonSize, 24.0f}, 15, "LOCKED",
                gm::Color(1.0f, 0.85f, 0.5f));
  // The lock is said in a picture and a word, not by the shade alone.
  HuntUi::image("Padlock", lock.transform(), {33.0f, 33.0f}, {28.0f, 28.0f}, gm::Color::white(),
                HudTextures::padlock("LevelPadlock", gm::Color(0.95f, 0.75f, 0.25f), gm::Color(0.85f, 0.85f, 0.88f)));
  HuntUi::label("Number", button.transform(), {0.0f, 8.0f}, {kButtonSize, 60.0f}, 44, std::to_string(level));
  // The listener keeps a Ref and asks it at each tap, so a tap after the component is gone does
  // nothing.
  button.addComponent<gm::UiButton>().onClick.addSceneListener([levels, level] {
    if (LevelSelection* live = levels.get()) live->OnClickLevel(level);
  });
  return button;
}

// Expects a strip wider than the view, which takes at least six levels (6 * 140 = 840 against
// 760); with fewer, the bar's size would pass 1 and both travels would turn negative.
void addScrolling(gm::Transform& at, gm::SceneObject& strip) {
  gm::SceneObject& bar = gm::SceneObject::create("Scrollbar", &at);
  bar.addComponent<gm::RectTransform>().place({0.5f, 0.5f}, {0.0f, -95.0f}, {600.0f, 18.0f});
  bar.addComponent<gm::UiImage>([](gm::UiImage& i) { i.color = gm::Color(0.1f, 0.12f, 0.1f, 0.8f); });
  // The handle covers the same share of the bar as the view does of the strip. Ten levels would
  // give 760 / 1400, about 0.54, so a handle about 326 wide with 274 left to travel, while the
  // strip travels 640.
  gm::UiScrollbar& scroll = bar.addComponent<gm::UiScrollbar>([](gm::UiScrollbar& s) { s.size = kView / kStripWidth; });
  gm::UiImage& handle = HuntUi::image("ScrollHandle", bar.transform(), {0.0f, 0.0f}, {600.0f * scroll.size, 18.0f},
                                      gm::Color(0.95f, 0.85f, 0.4f));
  at.sceneObject().addComponent<LevelStripScroller>([&](LevelStripScroller& s) {
    s.scrollbar = scroll;
    s.strip = strip.getComponent<gm::RectTransform>();
    s.stripTravel = kStripWidth - kView;
    s.handle = handle.getComponent<gm::RectTransform>();
    s.handleTravel = 600.0f * (1.0f - scroll.size);
    // Half the view less half a slot: (760 - 140) / 2 = 310. A button centred there has its whole
    // slot end at 380, the edge of the view.
    s.keepInside = (kView - kSpacing) * 0.5f;
  });
}

}  // namespace

void buildLevelSelectionPanel(MenuSceneParts& parts) {
  LevelSelection* levels = parts.levels;
  gm::SceneObject& panel = HuntUi::panel("LevelSelectionPanel", *parts.canvas, gm::Color(0.05f, 0.08f, 0.06f, 0.55f));
  gm::Transform& at = panel.transform();
  HuntUi::label("LevelSelectionTitle", at, {0.0f, 172.0f}, {600.0f, 60.0f}, 40, "SELECT LEVEL");
  gm::SceneObject& strip = gm::SceneObject::create("LevelStrip", &at);
  strip.addComponent<gm::RectTransform>().place({0.5f, 0.5f}, {0.0f, 40.0f}, {kStripWidth, kSpacing});
  // Levels count from 1, and the buttons are appended in that order, so code that indexes the list
  // must allow for the difference.
  for (int level = 1; level <= Kelvo::LevelProgress::kLevelCount; ++level) {
    levels->LevelsButtons.emplace_back(levelButton(strip.transform(), level, levels));
  }
  // A child of the strip, so that it slides along with the buttons it marks.
  gm::UiImage& selector =
      HuntUi::image("Selector", strip.transform(), {0.0f, 0.0f}, {kButtonSize, kButtonSize},
                    gm::Color(1.0f, 0.88f, 0.2f, 0.45f), HuntUi::roundedSprite({kButtonSize, kButtonSize}));
  levels->Selector = selector.sceneObject();
  addScrolling(at, strip);
  // Finds the bar by the name addScrolling gave it; the two names must stay the same, as the
  // result is used at once.
  levels->scrollbar = at.find("Scrollbar")->sceneObject().getComponent<gm::UiScrollbar>();
  gm::UiButton& back = HuntUi::button("LevelBack", at, {-150.0f, -170.0f}, {180.0f, 52.0f}, "Back",
                                      gm::Color(0.42f, 0.45f, 0.5f), sceneCall(levels, &LevelSelection::OnClickBack));
  gm::UiButton& next = HuntUi::button("LevelNext", at, {150.0f, -170.0f}, {180.0f, 52.0f}, "Play",
                                      gm::Color(0.28f, 0.62f, 0.3f), sceneCall(levels, &LevelSelection::OnClickNext));
  back.sceneObject().addComponent<BannerClearance>();
  next.sceneObject().addComponent<BannerClearance>();
  parts.menu->LevelSelectionPanel = panel;
}
