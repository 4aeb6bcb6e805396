#include <array>
#include <string>

#include "assets/ModelKind.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/render/TextMesh.h"
#include "platform/input/FocusNavigator.h"
#include "rampage/DialogButton.h"
#include "scenes/focus/FocusRing.h"
#include "rampage/MultiResGameObject.h"
#include "rampage/UprightPlace.h"
#include "rampage_levels/GameTimer.h"
#include "rampage_levels/LevelTime.h"
#include "scenes/rampage/ClockWarning.h"
#include "scenes/rampage/GamePlaySceneParts.h"
#include "scenes/rampage/HudButtons.h"
#include "scenes/rampage/HudSprites.h"
#include "scenes/rampage/HudTextures.h"
#include "scenes/rampage/ModalBlocker.h"
#include "scenes/rampage/ObjectivePictures.h"
#include "scenes/rampage/RampageSounds.h"
#include "scenes/rampage/TimeBarRow.h"
#include "scenes/rampage/TimeBarStart.h"
#include "scenes/rampage/TimeBarTextures.h"

using namespace rampage;

namespace {

constexpr int kDialogOrder = 10;  // over the HUD, like the pause dialog
const gm::Color kPanelRim(0.95f, 0.8f, 0.3f, 0.9f);
const glm::vec2 kIconSize(2.4f, 1.5f);
const gm::Color kTileFill(0.1f, 0.11f, 0.16f);
const gm::Color kTileCount(1.0f, 0.92f, 0.35f);

// The icons in the objectives' kind order: what the player reads and the model colour it wears.
struct IconPlan {
  const char* objectName;
  const char* caption;
  gm::ModelKind model;
};
// The position in this table is the index into parts.objectiveIcons, and the scene copies that
// array into the Objectives fields in the same order. Moving a row here without moving its field
// there would show the wrong animal with no error.
const std::array<IconPlan, 11> kIcons{{
    {"zebraObjective", "ZEBRA", gm::ModelKind::Zebra},
    {"lionObjective", "LION", gm::ModelKind::Lion},
    {"cheetaObjective", "CHEETAH", gm::ModelKind::Cheetah},
    {"pantherObjective", "PANTHER", gm::ModelKind::Panther},
    {"elephantObjective", "ELEPHANT", gm::ModelKind::Elephant},
    {"deerObjective", "DEER", gm::ModelKind::Deer},
    {"hipoObjective", "HIPPO", gm::ModelKind::Hippo},
    {"wolfObjective", "WOLF", gm::ModelKind::Wolf},
    {"beerObjective", "BEAR", gm::ModelKind::Bear},
    {"GorilaObjective", "GORILLA", gm::ModelKind::Gorilla},
    {"HunterObjective", "HUNTER", gm::ModelKind::Hunter},
}};

using Click = HudButtons::Click;

gm::SceneObject& boxButton(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                           const std::string& text, gm::Color fill, const Click& click) {
  const auto normal = HudTextures::roundedBox(name + " normal", size, fill, kPanelRim);
  const auto pressed = HudTextures::roundedBox(name + " pressed", size, HudButtons::brighter(fill), kPanelRim);
  gm::SceneObject& object = HudSprites::picture(name, parent, at, size, normal, kDialogOrder + 1, true);
  HudSprites::reachFinger(object, size);
  HudButtons::makePressable(object, size, {.normal = normal, .pressed = pressed});
  HudButtons::caption(object, size, name + " Label", text, 0.45f, 0.0f, kDialogOrder + 2);
  HudButtons::addClick(object, click);
  return object;
}

// The help button sits on the HUD below the pause button, round like it, clear of the time bar.
gm::SceneObject& helpButton(gm::Transform& hud, const Click& click) {
  const float diameter = 1.1f;
  const gm::Color fill(0.12f, 0.4f, 0.68f), rim(0.06f, 0.2f, 0.38f);  // dark enough for the white "?" to read
  // Spread no wider than at 16:9: clear of the pause button above it on a phone.
  gm::SceneObject& object = HudButtons::round("HelpButton", hud, {7.4f, 2.55f}, diameter,
                                              {fill, HudButtons::brighter(fill), rim}, kSixteenByNineSpread);
  HudButtons::caption(object, glm::vec2(diameter), "HelpButton Label", "?", 0.5f, 0.0f, 6);
  HudButtons::addClick(object, click);
  object.setActive(false);  // shown once play starts
  return object;
}

// Upright the dialog is a column: the tiles in four rows of two, so it can
// fill the screen's width at a size that reads.
const glm::vec2 kPanelSize(11.6f, 7.4f);
const glm::vec2 kUprightPanelSize(6.6f, 11.2f);
constexpr float kUprightPanelY = 0.3f;

void upright(gm::SceneObject& object, glm::vec2 at) {
  object.addComponent<UprightPlace>([&](UprightPlace& place) { place.position = at; });
}

// Eight places in two rows of four (four rows of two upright).
void buildSlots(gm::Transform& dialog, GamePlaySceneParts& parts) {
  for (std::size_t i = 0; i < parts.objectiveSlots.size(); ++i) {
    gm::SceneObject& slot = gm::SceneObject::create("place" + std::to_string(i + 1), &dialog);
    slot.setLayer(gm::Layers::kUI);
    const float x = -4.05f + 2.7f * static_cast<float>(i % 4);
    const float y = i < 4 ? 0.75f : -1.05f;
    slot.transform().setLocalPosition(glm::vec3(x, y, 0.0f));
    upright(slot, {i % 2 == 0 ? -1.4f : 1.4f, 2.8f - 1.8f * static_cast<float>(i / 2)});
    parts.objectiveSlots[i] = slot;
  }
}

// Each icon's first text is its count ("x2", later "1/2"); its name follows.
// A dark tile rimmed in the kind's colour, with the kind's picture: light
// texts read on it whatever the animal's colour.
void buildIcons(gm::Transform& dialog, GamePlaySceneParts& parts) {
  const auto pictures = ObjectivePictures::byKind();
  for (std::size_t i = 0; i < kIcons.size(); ++i) {
    const IconPlan& plan = kIcons[i];
    const gm::Color colour = gm::modelBodyColor(plan.model);
    gm::SceneObject& icon = HudSprites::picture(
        plan.objectName, dialog, glm::vec2(0.0f), kIconSize,
        HudTextures::roundedBox(std::string(plan.objectName) + " icon", kIconSize, kTileFill, colour),
        kDialogOrder + 1);
    gm::SceneObject& count = HudButtons::caption(icon, kIconSize, std::string(plan.objectName) + " Count", "x0", 0.5f,
                                                 -0.25f, kDialogOrder + 3);
    count.transform().setLocalPosition(count.transform().localPosition() + glm::vec3(0.42f / kIconSize.x, 0.0f, 0.0f));
    count.getComponent<gm::TextMesh>()->color = kTileCount;
    HudButtons::caption(icon, kIconSize, std::string(plan.objectName) + " Name", plan.caption, 0.32f, 0.42f,
                        kDialogOrder + 3);
    gm::SceneObject& picture =
        HudSprites::picture(std::string(plan.objectName) + " Picture", icon.transform(),
                            glm::vec2(-0.55f / kIconSize.x, -0.22f / kIconSize.y),
                            glm::vec2(0.85f / kIconSize.x, 0.85f / kIconSize.y), pictures[i], kDialogOrder + 2);
    (void)picture;
    icon.setActive(false);  // the objectives show their level's icons
    parts.objectiveIcons[i] = icon;
  }
}

gm::SceneObject& buildDialog(gm::Transform& hud, const Click& click, GamePlaySceneParts& parts) {
  gm::SceneObject& dialog = gm::SceneObject::create("ObjectivesDialog", &hud);
  dialog.setLayer(gm::Layers::kUI);
  // Its own size on a landscape screen, smaller where the screen is narrower,
  // and on an upright one as wide as the screen: the hint line and the tiles
  // stay inside it and the buttons keep their shape.
  dialog.addComponent<MultiResGameObject>([&](MultiResGameObject& fit) {
    fit.MultiresPosition = false;
    fit.maintainAspectRation = true;
    fit.maxScaleSpread = 1.0f;
    fit.uprightWidth = kUprightPanelSize.x;
  });
  const gm::Color fill(0.08f, 0.09f, 0.14f, 1.0f);
  gm::SceneObject& panel =
      HudSprites::picture("ObjectivesPanel", dialog.transform(), glm::vec2(0.0f, -0.2f), kPanelSize,
                          HudTextures::roundedBox("ObjectivesPanel", kPanelSize, fill, kPanelRim), kDialogOrder);
  panel.addComponent<UprightPlace>([&](UprightPlace& place) {
    place.position = {0.0f, kUprightPanelY};
    place.stretch = kUprightPanelSize / kPanelSize;
    place.uprightSprite = HudTextures::roundedBox("ObjectivesPanelUpright", kUprightPanelSize, fill, kPanelRim);
  });
  upright(HudSprites::label("ObjectivesTitle", dialog.transform(), glm::vec2(0.0f, 2.65f), "OBJECTIVES", 0.55f,
                            kDialogOrder + 2),
          {0.0f, 5.2f});
  gm::SceneObject& hint = HudSprites::label("ObjectivesHint", dialog.transform(), glm::vec2(0.0f, 1.95f),
                                            "Kill these before the time runs out", 0.32f, kDialogOrder + 2);
  hint.getComponent<gm::TextMesh>()->color = gm::Color(1.0f, 0.85f, 0.3f);
  upright(hint, {0.0f, 4.3f});
  buildSlots(dialog.transform(), parts);
  buildIcons(dialog.transform(), parts);
  parts.playButton = boxButton("PlayButton", dialog.transform(), {0.0f, -2.85f}, {3.6f, 1.0f}, "PLAY",
                               gm::Color(0.2f, 0.55f, 0.25f), click);
  auto* play = parts.playButton->getComponent<DialogButton>();
  play->MultiresPosition = false;  // it moves and scales with the dialog
  play->MultiresScale = false;
  play->placeUpright({0.0f, -4.5f}, 1.0f);
  dialog.addComponent<gm::FocusNavigator>([&parts](gm::FocusNavigator& focus) {
    focus.add(FocusRing::aroundSprite(parts.playButton->getComponent<DialogButton>()->focusTarget()));
  });
  ModalBlocker::add(dialog);
  return dialog;
}

// The clock's text left of the time bar's clock picture, in a row kept level
// with the picture; the bar itself is drawn in the GUI pass by the GameTimer beside it.
gm::SceneObject& buildLevelTimer(gm::Transform& hud, gm::Camera& hudCamera) {
  TimeBarTextures::registerAll();
  gm::SceneObject& row = gm::SceneObject::create("TimeBarRow", &hud);
  row.setLayer(gm::Layers::kUI);
  row.transform().setLocalPosition(glm::vec3(0.0f, 4.55f, 0.0f));
  gm::SceneObject& timer =
      HudSprites::label("LevelTimer", row.transform(), {-1.0f, 0.0f}, "0:00", 0.5f, 5, gm::TextAnchor::MiddleRight);
  timer.getComponent<gm::TextMesh>()->color = gm::Color(1.0f, 0.92f, 0.35f);
  timer.addComponent<LevelTime>();
  timer.addComponent<GameTimer>();
  timer.addComponent<TimeBarStart>();
  timer.addComponent<ClockWarning>();
  // Sized with the screen like the corner groups, so it stays in proportion to the bar in a portrait window.
  timer.addComponent<MultiResGameObject>([](MultiResGameObject& fit) { fit.maintainAspectRation = true; });
  row.addComponent<TimeBarRow>([&](TimeBarRow& place) { place.hudCamera = hudCamera; });
  timer.setActive(false);  // the objectives show it when play starts
  return timer;
}

}  // namespace

// Needs parts.pauseButton and parts.hudCamera already filled, as both are used without a check.
// Besides the three parts set here, buildDialog fills the play button, the places and the icons.
void buildGamePlayObjectives(gm::Scene& scene, GamePlaySceneParts& parts) {
  (void)scene;
  // The HUD root is found as the pause button's parent; putting that button inside a group would
  // move the clock, the help button and the dialog into the group as well.
  gm::Transform& hud = *parts.pauseButton->transform().parent();
  const Click click{parts.hudCamera->getComponent<gm::AudioSource>(), RampageSounds::clip("buttonClick", "click")};
  parts.levelTimer = buildLevelTimer(hud, *parts.hudCamera->getComponent<gm::Camera>());
  parts.helpButton = helpButton(hud, click);
  parts.objectivesDialog = buildDialog(hud, click, parts);
}
