/*
 * Builds a row of small HUD chips, each with a backing, a picture, a count and a tick, and hands
 * them to a TargetChips component on the controller. The row hangs under the same HUD parent as
 * the pause button, while the component sits on the controller, so hiding the row leaves its owner
 * switched on. The controller must already carry its Objectives when this runs, as they are looked
 * up there while the component is set up.
 */
#include <string>

#include "assets/ModelIcon.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/render/TextMesh.h"
#include "rampage/MultiResGameObject.h"
#include "rampage_levels/Objectives.h"
#include "rampage_levels/TargetChips.h"
#include "scenes/rampage/GamePlaySceneParts.h"
#include "scenes/rampage/HudSprites.h"
#include "scenes/rampage/HudTextures.h"
#include "scenes/rampage/ObjectivePictures.h"

using namespace rampage;

namespace {

// Below the time bar, between the score panel and the pause button.
const glm::vec2 kRowAt(0.75f, 3.5f);
// The count's text is 12 pixels tall on a phone 390 high held sideways.
const glm::vec2 kChipSize(1.7f, 0.9f);
constexpr float kCountText = 0.42f;
// With chips 1.7 wide and 0.9 high, these leave a gap of 0.12 between neighbours and 0.1 between
// rows.
constexpr float kPitch = 1.82f;
constexpr float kRowPitch = 1.0f;
const gm::Color kChipFill(0.06f, 0.07f, 0.1f, 0.85f);
const gm::Color kChipRim(0.95f, 0.8f, 0.3f, 0.9f);

gm::SceneObject& fittedRow(gm::Transform& hud) {
  gm::SceneObject& row = gm::SceneObject::create("TargetChips", &hud);
  row.setLayer(gm::Layers::kUI);
  row.transform().setLocalPosition(glm::vec3(kRowAt, 0.0f));
  row.addComponent<MultiResGameObject>([](MultiResGameObject& fit) {
    fit.maintainAspectRation = true;
    fit.maxScaleSpread = kSixteenByNineSpread;
  });
  return row;
}

// Names count from one, so index 0 gives TargetChip1. Draw orders run from 3 for the backing to 6
// for the tick, so the tick stays on top where parts overlap.
TargetChips::Chip buildChip(gm::Transform& row, int index) {
  const std::string name = "TargetChip" + std::to_string(index + 1);
  gm::SceneObject& root = gm::SceneObject::create(name, &row);
  root.setLayer(gm::Layers::kUI);
  gm::Transform& t = root.transform();
  HudSprites::picture(name + " Back", t, glm::vec2(0.0f), kChipSize,
                      HudTextures::roundedBox("TargetChip", kChipSize, kChipFill, kChipRim), 3);
  gm::SceneObject& picture = HudSprites::picture(name + " Picture", t, {-0.42f, 0.0f}, glm::vec2(0.8f), nullptr, 4);
  gm::SceneObject& count = HudSprites::label(name + " Count", t, {0.4f, 0.0f}, "0/0", kCountText, 5);
  // Its far edges lie at 0.98 across and 0.56 up, beyond the chip's half size of 0.85 by 0.45, so
  // it overhangs the top right corner.
  gm::SceneObject& tick =
      HudSprites::picture(name + " Tick", t, {0.76f, 0.34f}, glm::vec2(0.44f),
                          HudTextures::disc("TargetChipTick", gm::Color(0.16f, 0.55f, 0.22f),
                                            gm::Color(0.05f, 0.25f, 0.08f), HudTextures::Glyph::Tick),
                          6);
  tick.setActive(false);
  return {root, picture, count, tick};
}

}  // namespace

void buildGamePlayChips(gm::SceneObject& controller, const GamePlaySceneParts& parts) {
  gm::Transform& hud = *parts.pauseButton->transform().parent();
  gm::SceneObject& row = fittedRow(hud);
  controller.addComponent<TargetChips>([&](TargetChips& chips) {
    chips.objectives = controller.getComponent<Objectives>();
    chips.row = row;
    chips.pitch = kPitch;
    chips.rowPitch = kRowPitch;
    for (int i = 0; i < TargetChips::kChipCount; ++i)
      chips.chips[static_cast<std::size_t>(i)] = buildChip(row.transform(), i);
    chips.pictures = ObjectivePictures::byKind();
  });
  row.setActive(false);  // shown when play starts
}
