#include <string>

#include "assets/ModelIcon.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/input/FocusNavigator.h"
#include "scenes/focus/FocusRing.h"
#include "rampage/ButtonShortcut.h"
#include "rampage/DialogButton.h"
#include "rampage/FlashText.h"
#include "rampage/JoyStick.h"
#include "rampage/MultiResGameObject.h"
#include "rampage/ScoreScript.h"
#include "scenes/ads/RampageAdverts.h"
#include "scenes/rampage/ButtonAction.h"
#include "scenes/rampage/ClearOfControls.h"
#include "scenes/rampage/GamePlaySceneParts.h"
#include "scenes/rampage/HudButtons.h"
#include "scenes/rampage/HudSprites.h"
#include "scenes/rampage/HudTextures.h"
#include "scenes/rampage/ModalBlocker.h"
#include "scenes/rampage/RampageSounds.h"
#include "scenes/settings/CaptionLine.h"
#include "scenes/settings/SettingsPanel.h"
#include "scenes/settings/SettingsScreen.h"

using namespace rampage;

namespace {

using Glyph = HudTextures::Glyph;

// The HUD sits far from the level so that no world ray or camera meets it.
const glm::vec3 kHudOrigin(1000.0f, 1000.0f, 0.0f);
constexpr float kHudViewHalfHeight = 5.0f;  // world units
constexpr float kKnobTravel = 1.6f;         // HUD units the knob moves at full push
constexpr int kDialogOrder = 10;            // the pause dialog draws over everything, the tutorial too
const gm::Color kInk(0.1f, 0.08f, 0.06f);
const gm::Color kPanel(0.06f, 0.07f, 0.1f, 0.8f);
const gm::Color kPanelRim(0.95f, 0.8f, 0.3f, 0.9f);

using ClickSound = HudButtons::Click;

gm::SceneObject& buildHudCamera(gm::Scene& scene) {
  gm::SceneObject& object = scene.createObject("HUDCamera");
  object.setTag("HUDCamera");
  object.transform().setPosition(kHudOrigin + glm::vec3(0.0f, 0.0f, -10.0f));
  object.addComponent<gm::Camera>([](gm::Camera& camera) {
    camera.orthographic = true;
    camera.orthographicSize = kHudViewHalfHeight;
    camera.depth = 10.0f;
    camera.clearFlags = gm::CameraClearFlags::Depth;
    camera.cullingMask = static_cast<std::uint32_t>(gm::Layers::maskOf(gm::Layers::kUI));
  });
  object.addComponent<gm::AudioSource>([](gm::AudioSource& source) { source.playOnAwake = false; });
  return object;
}

gm::SceneObject& caption(gm::SceneObject& picture, glm::vec2 size, const std::string& text, float characterSize,
                         float up = 0.0f, int sortingOrder = 6) {
  return HudButtons::caption(picture, size, picture.name() + " Label", text, characterSize, up, sortingOrder);
}

// A group of HUD pictures that keeps its place and shape on any screen: its
// position spreads with the screen's width like the buttons', and it scales as
// a whole by the same factor, so it stays inside narrow and portrait windows.
// It grows no bigger than at 16:9: on a phone's wider screen the full spread
// would push the joystick's ring past the bottom edge and the score past the top.
// Made before its contents, so it is fitted before they take their rest poses.
gm::SceneObject& screenFitGroup(const std::string& name, gm::Transform& parent, glm::vec2 at,
                                float maxScale = kSixteenByNineSpread) {
  gm::SceneObject& group = gm::SceneObject::create(name, &parent);
  group.setLayer(gm::Layers::kUI);
  group.transform().setLocalPosition(glm::vec3(at, 0.0f));
  group.addComponent<MultiResGameObject>([maxScale](MultiResGameObject& fit) {
    fit.maintainAspectRation = true;
    fit.maxScaleSpread = maxScale;
  });
  return group;
}

// Buttons inside a fitted group move and scale with it, not on their own.
void fitWithGroup(gm::SceneObject& button) {
  auto* dialog = button.getComponent<DialogButton>();
  dialog->MultiresPosition = false;
  dialog->MultiresScale = false;
}

gm::SceneObject& touchButton(const std::string& name, gm::Transform& parent, glm::vec2 at, float diameter,
                             const HudButtons::RoundLook& look, const ClickSound& click, float maxScaleSpread = 0.0f) {
  gm::SceneObject& object = HudButtons::round(name, parent, at, diameter, look, maxScaleSpread);
  HudButtons::addClick(object, click);
  return object;
}

gm::SceneObject& dialogButton(const std::string& name, gm::Transform& parent, glm::vec2 at, const std::string& text,
                              const ClickSound& click) {
  const glm::vec2 size(4.0f, 1.1f);
  const gm::Color rim(0.95f, 0.8f, 0.3f);
  const auto normal = HudTextures::roundedBox(name + " normal", size, gm::Color(0.3f, 0.32f, 0.4f), rim);
  const auto pressed = HudTextures::roundedBox(name + " pressed", size, gm::Color(0.5f, 0.52f, 0.62f), rim);
  gm::SceneObject& object = HudSprites::picture(name, parent, at, size, normal, kDialogOrder + 1, true);
  HudButtons::makePressable(object, size, {.normal = normal, .pressed = pressed});
  caption(object, size, text, 0.4f, 0.0f, kDialogOrder + 2);
  HudButtons::addClick(object, click);
  return object;
}

void buildJoystick(gm::Transform& hud, gm::SceneObject& hudCamera, GamePlaySceneParts& parts) {
  gm::SceneObject& group = screenFitGroup("JoystickCorner", hud, {-6.1f, -2.7f});
  group.getComponent<MultiResGameObject>()->swapsWithHand = true;
  gm::Transform& corner = group.transform();
  const glm::vec2 at(0.0f);
  const float ringDiameter = 2.0f * kKnobTravel + 0.6f;
  const float knobDiameter = 1.5f;
  parts.joystickBase = HudSprites::picture(
      "JoystickBase", corner, at, glm::vec2(ringDiameter),
      HudTextures::ring("JoystickBase", gm::Color(0.1f, 0.1f, 0.12f, 0.35f), gm::Color(1, 1, 1, 0.75f)), 0);
  gm::SceneObject& knob = HudSprites::picture(
      "JoyStick", corner, at, glm::vec2(knobDiameter),
      HudTextures::disc("JoyStick", gm::Color(0.92f, 0.92f, 0.95f, 0.95f), gm::Color(0.55f, 0.55f, 0.6f, 0.95f)), 1);
  // The hit area is the whole ring round the resting knob, not the knob alone.
  knob.addComponent<gm::SphereCollider>(
      [&](gm::SphereCollider& area) { area.setRadius(0.5f * ringDiameter / knobDiameter); });
  knob.addComponent<JoyStick>([&](JoyStick& stick) {
    stick.cameraObject = hudCamera;
    stick.radius = kKnobTravel;
  });
  parts.joystick = knob;
}

// The score panel in the top-left corner, and beside it the points of the last
// hit, kept out of the middle of the view.
void buildScore(gm::Transform& hud, GamePlaySceneParts& parts) {
  gm::Transform& corner = screenFitGroup("ScoreCorner", hud, {-6.6f, 4.0f}).transform();
  const glm::vec2 at(0.0f), size(3.0f, 1.5f);
  HudSprites::picture("ScorePanel", corner, at, size, HudTextures::roundedBox("ScorePanel", size, kPanel, kPanelRim),
                      3);
  HudSprites::label("ScoreCaption", corner, at + glm::vec2(0.0f, 0.38f), "SCORE", 0.29f, 5);
  gm::SceneObject& score = HudSprites::label("Score", corner, at + glm::vec2(0.0f, -0.18f), "0", 0.5f, 5);
  score.addComponent<ScoreScript>();
  parts.scoreLabel = score;
  gm::SceneObject& points = HudSprites::label("FlashText", corner, at + glm::vec2(size.x * 0.5f + 0.3f, -0.18f), "",
                                              0.5f, 5, gm::TextAnchor::MiddleLeft);
  points.getComponent<gm::TextMesh>()->color = gm::Color(1.0f, 0.85f, 0.3f);
  points.addComponent<FlashText>();
}

void buildPauseDialog(gm::Transform& hud, const ClickSound& click, GamePlaySceneParts& parts) {
  gm::SceneObject& dialog = screenFitGroup("PauseDialog", hud, {0.0f, 0.0f});
  const glm::vec2 size(7.0f, 7.0f);
  HudSprites::picture("PausePanel", dialog.transform(), glm::vec2(0.0f), size,
                      HudTextures::roundedBox("PausePanel", size, gm::Color(0.08f, 0.09f, 0.14f, 0.92f), kPanelRim),
                      kDialogOrder);
  HudSprites::label("PauseTitle", dialog.transform(), glm::vec2(0.0f, 2.5f), "PAUSED", 0.55f, kDialogOrder + 2);
  parts.resumeButton = dialogButton("ResumeButton", dialog.transform(), {0.0f, 1.2f}, "Resume", click);
  parts.restartButton = dialogButton("RestartButton", dialog.transform(), {0.0f, 0.0f}, "Restart", click);
  parts.settingsButton = dialogButton("SettingsButton", dialog.transform(), {0.0f, -1.2f}, "Settings", click);
  parts.mainMenuButton = dialogButton("MainMenuButton", dialog.transform(), {0.0f, -2.4f}, "Main menu", click);
  const auto buttons = {parts.resumeButton, parts.restartButton, parts.settingsButton, parts.mainMenuButton};
  for (const auto& button : buttons) fitWithGroup(*button);
  addRampagePauseAdverts(dialog);
  // The back key resumes, as the resume button does; arrows and a gamepad pick a button.
  parts.resumeButton->addComponent<ButtonShortcut>();
  dialog.addComponent<gm::FocusNavigator>([&buttons](gm::FocusNavigator& focus) {
    for (const auto& button : buttons) {
      focus.add(FocusRing::aroundSprite(button->getComponent<DialogButton>()->focusTarget()));
    }
  });
  ModalBlocker::add(dialog);
  dialog.setActive(false);
  parts.pauseDialog = dialog;
}

// The settings open over the paused play: the pause dialog's panel and buttons
// hide beneath them, its blocker stays, so nothing of the HUD answers.
void addPauseSettings(gm::Scene& scene, const GamePlaySceneParts& parts) {
  SettingsPanel::Options options;
  options.ownFocus = true;
  SettingsScreen& settings = SettingsPanel::build(SettingsPanel::canvas(scene).transform(), options);
  gm::Transform& dialog = parts.pauseDialog->transform();
  for (const char* name : {"PausePanel", "PauseTitle"}) settings.covered.push_back(dialog.find(name)->sceneObject());
  for (const auto& button : {parts.resumeButton, parts.restartButton, parts.settingsButton, parts.mainMenuButton}) {
    settings.covered.push_back(button);
  }
  parts.settingsButton->addComponent<ButtonAction>([screen = gm::Ref<SettingsScreen>(settings)](ButtonAction& binding) {
    binding.action = [screen] {
      if (screen) screen->open();
    };
  });
}

std::shared_ptr<gm::Sprite> spriteOf(const gm::Ref<gm::SceneObject>& object) {
  const auto* renderer = object ? object->getComponent<gm::SpriteRenderer>() : nullptr;
  return renderer != nullptr ? renderer->sprite : nullptr;
}

// 12 pixels on a phone 390 high.
constexpr float kTutorialText = 0.3f;

// One line of the tutorial: a picture of the control and what it does.
void tutorialLine(gm::Transform& panel, glm::vec2 at, const std::string& name, std::shared_ptr<gm::Sprite> icon,
                  const std::string& text) {
  HudSprites::picture(name + "Icon", panel, at, glm::vec2(0.55f), std::move(icon), 9);
  HudSprites::label(name + "Text", panel, at + glm::vec2(0.45f, 0.0f), text, kTutorialText, 9,
                    gm::TextAnchor::MiddleLeft);
}

// The tutorial keeps clear of the controls it explains while play goes on.
void keepTutorialClear(gm::SceneObject& panel, gm::SceneObject& background, const GamePlaySceneParts& parts) {
  panel.addComponent<ClearOfControls>([&](ClearOfControls& clear) {
    clear.panel = background.getComponent<gm::SpriteRenderer>();
    clear.controls = {parts.joystick, parts.jumpButton, parts.beatButton};
  });
}

// A low band between the joystick's ring and BEAT, over the ground in front of
// the gorilla, so the animals ahead and the first target stay in sight. It
// shows on a first run, when the menu's banner is still up along the bottom
// edge, so it rests just above the banner's band at every window shape (the
// band is tallest in HUD units on the widest phones: 0.63 and a gap). On an
// upright screen it grows to the screen's width and rises above the controls.
// A red ring over an enemy is its countdown, which the lines on hunters and
// soldiers tell how to beat.
void buildTutorial(gm::Transform& hud, GamePlaySceneParts& parts) {
  gm::SceneObject& panel = screenFitGroup("TutorialPanel", hud, {-0.45f, -2.44f});
  const glm::vec2 size(7.3f, 3.3f);
  panel.getComponent<MultiResGameObject>()->uprightWidth = size.x;
  gm::SceneObject& background =
      HudSprites::picture("TutorialBackground", panel.transform(), glm::vec2(0.0f), size,
                          HudTextures::roundedBox("TutorialBackground", size, kPanel, kPanelRim), 7);
  HudSprites::label("TutorialTitle", panel.transform(), glm::vec2(0.0f, 1.28f), "HOW TO PLAY", 0.3f, 9);
  gm::Transform& t = panel.transform();
  const float left = -3.15f;  // the stick's ring, the widest icon, inside the rim
  const glm::vec2 stick(left, 0.72f);
  tutorialLine(t, stick, "TutorialStick", spriteOf(parts.joystick), "Drag the stick to run (arrows / WASD)");
  HudSprites::picture("TutorialStickBase", t, stick, glm::vec2(0.75f), spriteOf(parts.joystickBase), 8);
  tutorialLine(t, {left, 0.16f}, "TutorialJump", spriteOf(parts.jumpButton), "JUMP leaps (Space)");
  tutorialLine(t, {0.3f, 0.16f}, "TutorialBeat", spriteOf(parts.beatButton), "BEAT beats chest");
  tutorialLine(t, {left, -0.4f}, "TutorialHunter", gm::ModelIcon::sprite(gm::ModelKind::Hunter),
               "Hunters catch you if you linger: ram them");
  tutorialLine(t, {left, -0.92f}, "TutorialSoldier", gm::ModelIcon::sprite(gm::ModelKind::Soldier),
               "Soldiers shoot if you stop: keep moving");
  gm::SceneObject& goal = HudSprites::label("TutorialText", t, glm::vec2(0.0f, -1.36f),
                                            "Smash animals and obstacles for points!", kTutorialText, 9);
  goal.getComponent<gm::TextMesh>()->color = gm::Color(1.0f, 0.85f, 0.3f);
  keepTutorialClear(panel, background, parts);
  panel.setActive(false);
  parts.tutorialPanel = panel;
}

}  // namespace

void buildGamePlayHud(gm::Scene& scene, GamePlaySceneParts& parts) {
  gm::SceneObject& hudCamera = buildHudCamera(scene);
  gm::SceneObject& hudRoot = scene.createObject("HUD");
  hudRoot.setLayer(gm::Layers::kUI);
  hudRoot.transform().setPosition(kHudOrigin);
  gm::Transform& hud = hudRoot.transform();
  const ClickSound click{hudCamera.getComponent<gm::AudioSource>(), RampageSounds::clip("buttonClick", "click")};

  buildJoystick(hud, hudCamera, parts);
  gm::SceneObject& jump =
      touchButton("JumpButton", hud, {6.6f, -2.8f}, 2.0f,
                  {{0.86f, 0.28f, 0.18f}, {1.0f, 0.5f, 0.35f}, {0.45f, 0.1f, 0.05f}, Glyph::UpArrow}, click);
  caption(jump, glm::vec2(2.0f), "JUMP", 0.34f, -0.5f);
  jump.getComponent<DialogButton>()->swapsWithHand = true;
  parts.jumpButton = jump;
  gm::SceneObject& beat = touchButton("BeetAnimationButton", hud, {4.1f, -3.4f}, 1.6f,
                                      {{0.5f, 0.3f, 0.78f}, {0.72f, 0.55f, 0.95f}, {0.25f, 0.12f, 0.42f}}, click);
  caption(beat, glm::vec2(1.6f), "BEAT", 0.32f);
  beat.getComponent<DialogButton>()->swapsWithHand = true;
  parts.beatButton = beat;
  parts.pauseButton =
      touchButton("PauseButton", hud, {7.4f, 4.0f}, 1.2f,
                  {{0.95f, 0.8f, 0.2f}, {1.0f, 0.95f, 0.6f}, {0.55f, 0.42f, 0.05f}, Glyph::Pause, kInk}, click,
                  kSixteenByNineSpread);  // the help button sits just below it once play starts
  // The back key (Escape, a gamepad's B, Back or Start) pauses; X or Y beats the chest.
  parts.pauseButton->addComponent<ButtonShortcut>();
  beat.addComponent<ButtonShortcut>([](ButtonShortcut& shortcut) { shortcut.buttonName = "Beat"; });
  buildScore(hud, parts);

  buildPauseDialog(hud, click, parts);
  addPauseSettings(scene, parts);
  CaptionLine::addTo(scene);
  buildTutorial(hud, parts);
  parts.hudCamera = hudCamera;
}
