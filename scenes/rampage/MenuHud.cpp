/*
 * Makes the parts the menu screens share: the HUD camera and root, panels, dialogs, texts, buttons
 * and a loading cover, all measured in HUD units. Buttons are built in steps: plate draws the box
 * and its caption, button adds the pressed look and the finger reach, and actionButton adds what a
 * press does. Sorting order decides what is drawn on top, while z decides what a tap meets first,
 * so overlapping parts need both set. A second place and size for upright screens is given
 * afterwards, through upright or uprightDialog.
 */
#include "scenes/rampage/MenuHud.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "rampage/DialogButton.h"
#include "rampage/MultiResGameObject.h"
#include "rampage/ScreenFitReference.h"
#include "rampage/UprightPlace.h"
#include "scenes/rampage/ButtonAction.h"
#include "scenes/rampage/HudButtons.h"
#include "scenes/rampage/HudSprites.h"
#include "scenes/rampage/HudTextures.h"

using namespace rampage;

namespace {

constexpr float kHalfHeight = 5.0f;    // HUD units from the centre to the top edge
constexpr float kPanelDepth = 0.3f;    // HUD units behind the buttons on it
constexpr float kDialogNearer = 1.0f;  // HUD units toward the camera from the screen's buttons
constexpr float kDialogUprightGrow = 1.6f;
constexpr float kUprightWidth = 13.0f;  // HUD units a dialog may span upright, of the least 14 shown
const gm::Color kRim(0.95f, 0.8f, 0.3f);

// The caption keeps its size in HUD units whatever the picture's scale, and
// follows the picture when it moves or shrinks under a press.
void caption(gm::SceneObject& picture, glm::vec2 size, const std::string& text, int sortingOrder) {
  // Text takes 36% of the button's height up to a cap: a height of 1.0 gives 0.36, while 1.4 would
  // give 0.504 and is held at 0.42.
  const float characterSize = std::min(0.42f, size.y * 0.36f);
  HudButtons::caption(picture, size, picture.name() + " Label", text, characterSize, 0.0f, sortingOrder + 1);
}

}  // namespace

// Far from the world's origin, near which the main menu sets its models, so HUD objects and world
// objects do not mix.
const glm::vec3 MenuHud::kOrigin(1000.0f, 1000.0f, 0.0f);
const MenuHud::Look MenuHud::kPrimary{{0.75f, 0.28f, 0.04f}, {0.92f, 0.45f, 0.14f}};  // white text at 5:1
const MenuHud::Look MenuHud::kSecondary{{0.28f, 0.32f, 0.42f}, {0.46f, 0.5f, 0.62f}};
const MenuHud::Look MenuHud::kDanger{{0.7f, 0.18f, 0.15f}, {0.9f, 0.35f, 0.3f}};

gm::Camera& MenuHud::camera(gm::Scene& scene, const std::string& name, const std::string& tag, gm::Color background,
                            bool clearsScreen) {
  gm::SceneObject& object = scene.createObject(name);
  object.setTag(tag);
  // Ten units back along z, looking toward larger z: throughout the HUD a smaller z is nearer the
  // camera.
  object.transform().setPosition(kOrigin + glm::vec3(0.0f, 0.0f, -10.0f));
  object.addComponent<gm::AudioSource>([](gm::AudioSource& source) { source.playOnAwake = false; });
  return object.addComponent<gm::Camera>([&](gm::Camera& camera) {
    camera.orthographic = true;
    camera.orthographicSize = kHalfHeight;
    camera.leastAspect = kLeastAspect;
    camera.depth = 10.0f;
    // Clearing depth alone leaves what a world camera has drawn visible behind the HUD; a screen
    // without such a camera needs the solid colour.
    camera.clearFlags = clearsScreen ? gm::CameraClearFlags::SolidColor : gm::CameraClearFlags::Depth;
    camera.backgroundColor = background;
    // Anything outside the UI layer is invisible to this camera, which is why root and dialog set
    // that layer on the objects they create.
    camera.cullingMask = static_cast<std::uint32_t>(gm::Layers::maskOf(gm::Layers::kUI));
  });
}

gm::SceneObject& MenuHud::root(gm::Scene& scene, const std::string& name) {
  gm::SceneObject& object = scene.createObject(name);
  object.setLayer(gm::Layers::kUI);
  object.transform().setPosition(kOrigin);
  return object;
}

gm::SceneObject& MenuHud::panel(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                                gm::Color fill, int sortingOrder) {
  // Sprites are made once per name and shared, so a panel name must not be reused with another
  // size or fill: it would get the first one's picture.
  return HudSprites::picture(name, parent, at, size, HudTextures::roundedBox(name, size, fill, kRim), sortingOrder);
}

// Differs from panel in the last argument alone, which makes the picture take the taps that land
// on it.
gm::SceneObject& MenuHud::blockingPanel(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                                        gm::Color fill, int sortingOrder) {
  return HudSprites::picture(name, parent, at, size, HudTextures::roundedBox(name, size, fill, kRim), sortingOrder,
                             true);
}

// Stacks its parts in depth: buttons added to the dialog lie at z -1.0, the panel at -0.7 and the
// dimmer at -0.4, all nearer than the screen's own buttons at 0. A tap so meets them in that
// order. The dialog is returned active; a caller that wants it hidden at first deactivates it
// after filling it.
gm::SceneObject& MenuHud::dialog(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                                 int sortingOrder, bool modal) {
  gm::SceneObject& dialog = gm::SceneObject::create(name, &parent);
  dialog.setLayer(gm::Layers::kUI);
  // In front of the screen's own buttons, so its panel keeps taps from them.
  dialog.transform().setLocalPosition(glm::vec3(at, -kDialogNearer));
  gm::SceneObject& panel = blockingPanel(name + "Panel", dialog.transform(), glm::vec2(0.0f), size,
                                         gm::Color(0.08f, 0.09f, 0.14f, 0.95f), sortingOrder);
  // Behind the dialog's buttons, so a ray meets a button before the panel.
  panel.transform().setLocalPosition(glm::vec3(0.0f, 0.0f, kPanelDepth));
  if (modal) {
    // Dims the screen and keeps every tap off the buttons behind the dialog.
    gm::SceneObject& dimmer = HudSprites::picture(
        name + "Dimmer", dialog.transform(), -at, glm::vec2(40.0f, 40.0f),  // an upright screen is tall
        HudSprites::solid("Dimmer", gm::Color(0.0f, 0.0f, 0.0f, kDimmerAlpha)), sortingOrder - 1, true);
    // Taking away the dialog's own offset centres the dimmer on the parent, not on the dialog, so
    // it covers the screen evenly.
    dimmer.transform().setLocalPosition(glm::vec3(-at, 2.0f * kPanelDepth));
  }
  return dialog;
}

gm::SceneObject& MenuHud::text(const std::string& name, gm::Transform& parent, glm::vec2 at, const std::string& text,
                               float characterSize, int sortingOrder, gm::Color color) {
  gm::SceneObject& label = HudSprites::label(name, parent, at, text, characterSize, sortingOrder);
  label.getComponent<gm::TextMesh>()->color = color;
  return label;
}

gm::SceneObject& MenuHud::plate(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                                const std::string& text, const Look& look, int sortingOrder) {
  // The suffix keeps this sprite's name apart from the pressed one that button makes, as sprites
  // are shared by name.
  gm::SceneObject& object = HudSprites::picture(
      name, parent, at, size, HudTextures::roundedBox(name + " normal", size, look.normal, kRim), sortingOrder, true);
  caption(object, size, text, sortingOrder);
  return object;
}

gm::SceneObject& MenuHud::button(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                                 const std::string& text, const Look& look, const gm::Ref<gm::Camera>& camera,
                                 int sortingOrder) {
  gm::SceneObject& object = plate(name, parent, at, size, text, look, sortingOrder);
  HudSprites::reachFinger(object, size);
  // Reads back the sprite plate has just set, so that releasing a press restores the very same
  // picture.
  const auto normal = object.getComponent<gm::SpriteRenderer>()->sprite;
  const auto pressed = HudTextures::roundedBox(name + " pressed", size, look.pressed, kRim);
  // Spread apart on a phone's wider screen, but no wider than at 16:9: the
  // caption would stretch with it.
  HudButtons::makePressable(object, size,
                            {.normal = normal,
                             .pressed = pressed,
                             .shrink = 0.06f,
                             .maxScaleSpread = kSixteenByNineSpread,
                             .camera = camera});
  return object;
}

gm::SceneObject& MenuHud::actionButton(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                                       const std::string& text, const Look& look, const gm::Ref<gm::Camera>& camera,
                                       std::function<void()> action, int sortingOrder) {
  gm::SceneObject& object = button(name, parent, at, size, text, look, camera, sortingOrder);
  // The action is moved into the component, so it is empty here afterwards.
  object.addComponent<ButtonAction>([&](ButtonAction& binding) { binding.action = std::move(action); });
  return object;
}

gm::SceneObject& MenuHud::loading(gm::Transform& parent, const std::string& name) {
  const glm::vec2 size(40.0f, 40.0f);  // past every edge, an upright screen's too
  gm::SceneObject& cover = HudSprites::picture(name, parent, glm::vec2(0.0f), size,
                                               HudSprites::solid(name, gm::Color(0.04f, 0.05f, 0.07f)), 200);
  // The label inherits the cover's scale of 40 by 40, so it is scaled by 1/40 to keep its text in
  // HUD units.
  HudSprites::label(name + " Label", cover.transform(), glm::vec2(0.0f), "Loading...", 0.5f, 201)
      .transform()
      .setLocalScale(glm::vec3(1.0f / size.x, 1.0f / size.y, 1.0f));
  cover.setActive(false);
  return cover;
}

// Gives the upright place to whichever component already positions the object, and adds an
// UprightPlace only when there is none, so that two components do not set the same transform. Call
// it after a DialogButton or MultiResGameObject has been added, or it will not be found.
void MenuHud::upright(gm::SceneObject& object, glm::vec2 at, float grow) {
  if (auto* button = object.getComponent<DialogButton>()) {
    button->placeUpright(at, grow);
    return;
  }
  if (auto* fitted = object.getComponent<MultiResGameObject>()) {
    fitted->placeUpright(at, grow);
    return;
  }
  object.addComponent<UprightPlace>([&](UprightPlace& place) {
    place.position = at;
    place.grow = grow;
  });
}

void MenuHud::uprightDialog(gm::SceneObject& dialog, glm::vec2 at, float width) {
  const float grow = std::min(kDialogUprightGrow, kUprightWidth / width);
  upright(dialog, at * grow, grow);
}
