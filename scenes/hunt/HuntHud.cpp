/*
 * Builds the hunt's on-screen display in code: a canvas scaled by height, and on it the clock,
 * objective rows, health bar, stick, attack button and opening panel. Small helpers make the
 * rects, images and labels; the section builders combine them and leave refs in HuntSceneParts for
 * the code that wires the scene. The player is the one ref read here instead of written: the
 * attack button copies it while being built, so the player has to exist first. The two buttons
 * look up their controller at the moment of the press.
 */
#include <string>

#include "hunt/GameController.h"
#include "hunt/PlayerController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/ScreenStick.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "scenes/ads/BannerClearance.h"
#include "scenes/hunt/HuntAttackKeys.h"
#include "scenes/hunt/HuntSceneParts.h"
#include "scenes/hunt/RowStack.h"
#include "scenes/rampage/HudTextures.h"
#include "scenes/settings/CaptionLine.h"
#include "scenes/settings/HandedPlacement.h"

namespace {

const gm::Color kPanel(0.05f, 0.06f, 0.08f, 0.72f);
const gm::Color kClockPanel(0.05f, 0.06f, 0.08f, 0.92f);
const gm::Color kCream(1.0f, 0.96f, 0.86f);
const gm::Color kGold(0.98f, 0.8f, 0.3f);

// The anchor is a fraction of the parent, y up, and position is the offset from there to the
// pivot. The clock has anchor and pivot {0.5, 1} and offset -16, so its top edge sits 16 units
// below the canvas's top; with the default pivot the offset leads to the element's centre.
gm::SceneObject& element(gm::Scene& scene, const std::string& name, gm::Transform& parent, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
  gm::SceneObject& object = scene.createObject(name, &parent);
  gm::RectTransform& rect = object.addComponent<gm::RectTransform>();
  rect.place(anchor, position, size);
  rect.pivot = pivot;
  return object;
}

// Leaves raycastTarget as the component sets it, so callers that only decorate switch it off on
// the returned image. The stick's base, the attack button, the objective panel and the OK button
// keep it.
gm::UiImage& image(gm::SceneObject& object, gm::Color color, std::shared_ptr<gm::Sprite> sprite = nullptr) {
  return object.addComponent<gm::UiImage>([&](gm::UiImage& i) {
    i.color = color;
    i.sprite = std::move(sprite);
  });
}

// Labels do not take part in raycasts, so a finger on the word ATTACK or OK reaches the button
// under it.
gm::UiText& text(gm::SceneObject& object, const std::string& value, int size, gm::Color color,
                 gm::TextAnchor alignment = gm::TextAnchor::MiddleCenter) {
  return object.addComponent<gm::UiText>([&](gm::UiText& t) {
    t.text = value;
    t.fontSize = size;
    t.color = color;
    t.alignment = alignment;
    t.raycastTarget = false;
  });
}

void buildTimer(gm::Scene& scene, gm::Transform& canvas, HuntSceneParts& parts) {
  gm::SceneObject& panel =
      element(scene, "Timer Panel", canvas, {0.5f, 1.0f}, {0.0f, -16.0f}, {210.0f, 62.0f}, {0.5f, 1.0f});
  // Darker than the other panels: its text blinks red, which needs the contrast over a bright sky.
  image(panel, kClockPanel, HudTextures::roundedBox("HuntTimerPanel", {210.0f, 62.0f}, kClockPanel, kGold))
      .raycastTarget = false;
  gm::SceneObject& label = element(scene, "Timer", panel.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 56.0f});
  parts.timerText = text(label, "00 : 00", 38, kCream);
}

// One objective row: the kind's icon as the first child, its counter beside it.
void buildObjectives(gm::Scene& scene, gm::Transform& canvas, HuntSceneParts& parts) {
  gm::SceneObject& rows =
      element(scene, "Objectives", canvas, {0.0f, 1.0f}, {20.0f, -16.0f}, {190.0f, 300.0f}, {0.0f, 1.0f});
  rows.addComponent<RowStack>([](RowStack& stack) { stack.spacing = 62.0f; });
  // The template hangs on the canvas, not in the rows container, so the container starts out empty
  // and holds no hidden row among the shown ones.
  gm::SceneObject& row =
      element(scene, "Objective Row", canvas, {0.0f, 1.0f}, {0.0f, 0.0f}, {178.0f, 54.0f}, {0.0f, 1.0f});
  image(row, kPanel, HudTextures::roundedBox("HuntObjectiveRow", {178.0f, 54.0f}, kPanel, kGold)).raycastTarget = false;
  // Made before the counter to stay the first child. Measured from the row's left edge the icon
  // covers 8 to 52 and the counter 52 to 172 of 178 units, so widening either one makes them
  // overlap.
  gm::SceneObject& icon = element(scene, "Icon", row.transform(), {0.0f, 0.5f}, {30.0f, 0.0f}, {44.0f, 44.0f});
  image(icon, gm::Color::white()).raycastTarget = false;
  gm::SceneObject& counter = element(scene, "Counter", row.transform(), {0.0f, 0.5f}, {112.0f, 0.0f}, {120.0f, 44.0f});
  text(counter, "00 / 00", 30, kCream);
  row.setActive(false);  // only its copies show
  parts.rowTemplate = row;
  parts.rowContainer = rows;
}

void buildHealthBar(gm::Scene& scene, gm::Transform& canvas, HuntSceneParts& parts) {
  gm::SceneObject& frame =
      element(scene, "Health", canvas, {1.0f, 1.0f}, {-20.0f, -22.0f}, {270.0f, 50.0f}, {1.0f, 1.0f});
  image(frame, kPanel, HudTextures::roundedBox("HuntHealthFrame", {270.0f, 50.0f}, kPanel, kGold)).raycastTarget =
      false;
  gm::SceneObject& title =
      element(scene, "Health Label", frame.transform(), {0.0f, 0.5f}, {40.0f, 0.0f}, {70.0f, 40.0f});
  text(title, "HP", 24, kGold);
  // The label ends 75 units from the frame's left edge and the bar runs from 80 to 260, inside the
  // frame's 270.
  gm::SceneObject& bar = element(scene, "Health Bar", frame.transform(), {0.0f, 0.5f}, {170.0f, 0.0f}, {180.0f, 20.0f});
  parts.healthBar = bar.addComponent<gm::UiImage>([](gm::UiImage& i) {
    i.type = gm::ImageType::Filled;
    i.fillMethod = gm::FillMethod::Horizontal;
    i.color = gm::Color(0.35f, 0.9f, 0.35f);
    i.raycastTarget = false;
  });
}

void buildStick(gm::Scene& scene, gm::Transform& canvas, HuntSceneParts& parts) {
  // Centred 170 units from both edges with a half width of 115, the ring leaves 55 units free to
  // the left and below.
  gm::SceneObject& base = element(scene, "Stick", canvas, {0.0f, 0.0f}, {170.0f, 170.0f}, {230.0f, 230.0f});
  image(base, gm::Color::white(),
        HudTextures::ring("HuntStickBase", gm::Color(0.1f, 0.1f, 0.12f, 0.35f), gm::Color(1.0f, 1.0f, 1.0f, 0.8f)));
  gm::SceneObject& knob = element(scene, "Stick Knob", base.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
  // The knob lies over the middle of the base; as a raycast target it would catch the touches
  // meant for the base, which carries the ScreenStick.
  image(knob, gm::Color::white(),
        HudTextures::disc("HuntStickKnob", gm::Color(0.95f, 0.95f, 0.95f, 0.9f), gm::Color(0.5f, 0.5f, 0.55f)))
      .raycastTarget = false;
  base.addComponent<gm::ScreenStick>([&](gm::ScreenStick& stick) {
    stick.knob = knob.getComponent<gm::RectTransform>();
    stick.radius = 80.0f;
  });
  base.addComponent<BannerClearance>();  // an upright phone's banner reaches under the ring's corner
  base.addComponent<HandedPlacement>();
  parts.stick = base;
}

void buildAttackButton(gm::Scene& scene, gm::Transform& canvas, HuntSceneParts& parts) {
  gm::SceneObject& button = element(scene, "Attack", canvas, {1.0f, 0.0f}, {-150.0f, 150.0f}, {170.0f, 170.0f});
  image(button, gm::Color::white(),
        HudTextures::disc("HuntAttack", gm::Color(0.86f, 0.22f, 0.16f), gm::Color(0.45f, 0.08f, 0.05f)));
  gm::SceneObject& label =
      element(scene, "Attack Label", button.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 50.0f});
  text(label, "ATTACK", 30, gm::Color::white());
  button.addComponent<HandedPlacement>();
  // The listener outlives this call, so it holds its own copy of the ref and not a reference to
  // parts. A player set in parts later would not reach it. Each press checks the ref and the
  // component again, and does nothing when either is gone.
  gm::Ref<gm::SceneObject> player = parts.player;
  button.addComponent<gm::UiButton>().onClick.addSceneListener([player] {
    if (auto* controller = player ? player->getComponent<Kelvo::PlayerController>() : nullptr) controller->Attack();
  });
  scene.createObject("Attack Keys").addComponent<HuntAttackKeys>([&](HuntAttackKeys& keys) {
    keys.attackButton = button;
  });
  parts.attackButton = button;
}

// Shown over the start: the countdown holds until OK.
void buildObjectivePanel(gm::Scene& scene, gm::Transform& canvas, HuntSceneParts& parts) {
  gm::SceneObject& panel = element(scene, "Objective Panel", canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 300.0f});
  image(panel, kPanel, HudTextures::roundedBox("HuntObjectivePanel", {560.0f, 300.0f}, kPanel, kGold));
  gm::SceneObject& title =
      element(scene, "Objective Title", panel.transform(), {0.5f, 1.0f}, {0.0f, -44.0f}, {500.0f, 50.0f});
  text(title, "HUNT!", 42, kGold);
  gm::SceneObject& body =
      element(scene, "Objective Text", panel.transform(), {0.5f, 0.5f}, {0.0f, 10.0f}, {500.0f, 90.0f});
  text(body, "Kill the animals shown at the top left\nbefore the time runs out.\nA wrong kind fails the hunt.", 24,
       kCream);
  gm::SceneObject& ok = element(scene, "OK", panel.transform(), {0.5f, 0.0f}, {0.0f, 52.0f}, {160.0f, 64.0f});
  // The picture is 64 units high; 9 units of padding above and below make the height that takes a
  // press 64 + 18 = 82, with the drawn button unchanged.
  image(ok, gm::Color::white(),
        HudTextures::roundedBox("HuntOkButton", {160.0f, 64.0f}, gm::Color(0.2f, 0.62f, 0.25f),
                                gm::Color(0.1f, 0.3f, 0.1f)))
      .raycastPadding = 9.0f;  // a finger's 82 units of this canvas's 720, 44 pixels of a phone's 390
  gm::SceneObject& okLabel = element(scene, "OK Label", ok.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 56.0f});
  text(okLabel, "OK", 34, gm::Color::white());
  gm::Ref<gm::SceneObject> shown = panel;
  ok.addComponent<gm::UiButton>().onClick.addSceneListener([shown] {
    // Without a loaded controller the press still closes the panel. Hiding the panel hides this
    // button too, as its child, so the controller is told first.
    if (Kelvo::GameController* controller = Kelvo::GameController::Loaded()) controller->OnClickOK();
    if (shown) shown->setActive(false);
  });
  parts.objectivePanel = panel;
  parts.okButton = ok;
}

}  // namespace

void buildHuntHud(gm::Scene& scene, HuntSceneParts& parts) {
  gm::SceneObject& canvas = scene.createObject("HUD");
  canvas.addComponent<gm::Canvas>([](gm::Canvas& c) {
    c.scaleMode = gm::CanvasScaleMode::ScaleWithScreenSize;
    c.referenceResolution = {1280.0f, 720.0f};
    // At 1 the scale follows height alone: the canvas stays 720 units high and a wider screen only
    // gains width, 1600 units at 20:9, with the corner pieces moving out along their anchors. On
    // an upright 390 x 844 screen that rule alone would leave about 333 units of width, less than
    // the objective panel's 560, hence the lower limit on the aspect.
    c.matchWidthOrHeight = 1.0f;
    c.narrowestAspect = 16.0f / 9.0f;  // the objective panel spans most of a 16:9 width
  });
  buildTimer(scene, canvas.transform(), parts);
  buildObjectives(scene, canvas.transform(), parts);
  buildHealthBar(scene, canvas.transform(), parts);
  buildStick(scene, canvas.transform(), parts);
  buildAttackButton(scene, canvas.transform(), parts);
  buildObjectivePanel(scene, canvas.transform(), parts);
  CaptionLine::addTo(scene);
}
