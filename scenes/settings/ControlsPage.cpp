/*
 * Builds the controls page as a title over three text columns, picking the set of texts by game.
 * The page is created hidden and returned to the settings panel, which keeps it beside its main
 * page.
 */
#include "scenes/settings/ControlsPage.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiText.h"
#include "scenes/hunt/HuntUi.h"

namespace {

const gm::Color kHeading(1.0f, 0.85f, 0.35f);
constexpr float kColumnWidth = 250.0f;
constexpr int kLineSize = 17;  // 13.8 pixels on a phone 390 high

// One game's texts, a string per input method; each \n in them starts a new line of the column.
struct Columns {
  const char* touch;
  const char* keyboard;
  const char* gamepad;
};

const Columns kRampage{
    "Stick: run and turn\nJUMP: leap\nBEAT: beat your chest\nPause button: pause\nSwap hands in Settings",
    "Arrows / WASD: run\nSpace: jump\nB: beat your chest\nEsc: pause, back\nEnter: press a button\nF11: fullscreen\n"
    "M: mute   - / =: volume",
    "Left stick: run\nA: jump\nX or Y: beat your chest\nB or Start: pause, back\nD-pad: pick a button\n"
    "A: press it"};

const Columns kHunt{
    "Stick: move\nATTACK: attack\nPause button: pause\nSwap hands in Settings",
    "Arrows / WASD: move\nSpace: attack\nEsc: back\nEnter: press a button\nF11: fullscreen\nM: mute   - / =: volume",
    "Left stick: move\nA: attack\nB: back\nD-pad: pick a button\nA: press it"};

// The id prefixes both object names, so it must differ between columns to keep the names distinct.
void column(gm::Transform& page, const std::string& id, float x, const char* heading, const char* lines) {
  HuntUi::label(id + "Heading", page, {x, 130.0f}, {kColumnWidth, 40.0f}, 24, heading, kHeading);
  gm::UiText& text = HuntUi::label(id + "Lines", page, {x, 0.0f}, {kColumnWidth, 210.0f}, kLineSize, lines);
  // Aligned to the top so that columns with fewer lines still begin level with the longer ones.
  text.alignment = gm::TextAnchor::UpperCenter;
}

}  // namespace

gm::SceneObject& ControlsPage::build(gm::Transform& panel, SettingsPanel::Game game) {
  gm::SceneObject& page = gm::SceneObject::create("ControlsPage", &panel);
  page.addComponent<gm::RectTransform>().fill();
  HuntUi::label("ControlsTitle", page.transform(), {0.0f, 190.0f}, {360.0f, 44.0f}, 30, "CONTROLS");
  // Any game other than Hunt gets the rampage texts, so a new game needs its own case here.
  const Columns& columns = game == SettingsPanel::Game::Hunt ? kHunt : kRampage;
  // Columns stand 260 apart and are 250 wide, which leaves a gap of 10 between neighbours.
  column(page.transform(), "ControlsTouch", -260.0f, "TOUCH", columns.touch);
  column(page.transform(), "ControlsKeyboard", 0.0f, "KEYBOARD", columns.keyboard);
  column(page.transform(), "ControlsGamepad", 260.0f, "GAMEPAD", columns.gamepad);
  page.setActive(false);
  return page;
}
