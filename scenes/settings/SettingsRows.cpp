/*
 * Builds the controls of a settings row from HuntUi parts, placing them from the row's middle with
 * shared arithmetic so that names and controls line up in columns. Nothing here reads or stores a
 * setting: presses and drags go to the callbacks passed in. The caller keeps the returned text,
 * and the slider's fill, and writes the current value into them; until then they show fixed
 * starting words.
 */
#include "scenes/settings/SettingsRows.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiScrollbar.h"
#include "platform/render/ui/UiText.h"
#include "scenes/hunt/HuntUi.h"

namespace {

const gm::Color kSwitch(0.25f, 0.45f, 0.75f);
const gm::Color kStep(0.42f, 0.45f, 0.5f);
const gm::Color kTrack(0.12f, 0.13f, 0.18f);
const gm::Color kLevel(0.28f, 0.62f, 0.3f);
constexpr float kGap = 6.0f;
constexpr int kValueSize = 20;

// The control's middle: right of the name.
float controlX(glm::vec2 at) { return at.x + 0.5f * SettingsRows::kNameWidth + 10.0f; }

// Relies on HuntUi::button naming its text child after the button plus "Caption"; the two must
// change together.
gm::UiText& captionOf(gm::UiButton& button) {
  return *button.transform().find(button.sceneObject().name() + "Caption")->sceneObject().getComponent<gm::UiText>();
}

void stepButtons(gm::Transform& parent, const std::string& id, float middle, float y,
                 const std::function<void(int)>& step) {
  const float square = SettingsRows::kRowHeight;
  // (200 - 56) / 2 = 72, so each button's outer edge falls on the control's edge: 72 + 28 = 100
  // from the middle.
  const float offset = 0.5f * (SettingsRows::kControlWidth - square);
  // Each button captures its own copy of step, because the reference ends with the building of the
  // row.
  HuntUi::button(id + "Down", parent, {middle - offset, y}, glm::vec2(square), "-", kStep, [step] { step(-1); });
  HuntUi::button(id + "Up", parent, {middle + offset, y}, glm::vec2(square), "+", kStep, [step] { step(1); });
}

}  // namespace

void SettingsRows::name(gm::Transform& parent, const std::string& id, glm::vec2 at, const std::string& words) {
  // For at.x = 0 the name is centred on -110 and spans -185 to -35. The controls are centred on 75
  // and start at -25, which leaves 10 between the two.
  gm::UiText& text = HuntUi::label(id + "Name", parent, {at.x - 0.5f * kControlWidth - 10.0f, at.y},
                                   {kNameWidth, kRowHeight}, kNameSize, words);
  text.alignment = gm::TextAnchor::MiddleLeft;
}

gm::UiText& SettingsRows::toggle(gm::Transform& parent, const std::string& id, glm::vec2 at,
                                 std::function<void()> action, gm::UiButton** button) {
  gm::UiButton& made = HuntUi::button(id, parent, {controlX(at) - 10.0f, at.y}, {kControlWidth, kRowHeight}, "OFF",
                                      kSwitch, std::move(action));
  if (button != nullptr) *button = &made;
  gm::UiText& words = captionOf(made);
  words.fontSize = kValueSize;
  return words;
}

gm::UiText& SettingsRows::stepper(gm::Transform& parent, const std::string& id, glm::vec2 at,
                                  std::function<void(int)> step) {
  const float middle = controlX(at) - 10.0f;
  stepButtons(parent, id, middle, at.y, step);
  // 200 - 2 * (56 + 6) = 76: the value reaches 38 from the middle and the buttons begin at 44,
  // kGap further out.
  const float width = kControlWidth - 2.0f * (kRowHeight + kGap);
  return HuntUi::label(id + "Value", parent, {middle, at.y}, {width, kRowHeight}, kValueSize, "100%");
}

gm::UiText& SettingsRows::slider(gm::Transform& parent, const std::string& id, glm::vec2 at,
                                 std::function<void(float)> set, std::function<void(int)> step, gm::UiImage*& fill) {
  const float middle = controlX(at) - 10.0f;
  stepButtons(parent, id, middle, at.y, step);
  const glm::vec2 size(kControlWidth - 2.0f * (kRowHeight + kGap), kRowHeight);
  gm::UiImage& track = HuntUi::image(id + "Bar", parent, {middle, at.y}, size, kTrack, HuntUi::roundedSprite(size));
  track.raycastTarget = true;
  track.sceneObject().addComponent<gm::UiScrollbar>([&](gm::UiScrollbar& bar) {
    bar.size = 0.0f;  // the whole bar is the travel: the finger's place is the volume
    bar.onValueChanged.addSceneListener(std::move(set));
  });
  // A child of the track, so its position is relative to the track's middle; 8 less in each
  // direction leaves a rim of 4 around it.
  fill = &HuntUi::image(id + "Level", track.transform(), {0.0f, 0.0f}, size - glm::vec2(8.0f), kLevel);
  // Filled lets fillAmount alone set how much of the level shows, with no resizing.
  fill->type = gm::ImageType::Filled;
  fill->fillMethod = gm::FillMethod::Horizontal;
  return HuntUi::label(id + "Value", track.transform(), {0.0f, 0.0f}, size, kValueSize, "100%");
}
