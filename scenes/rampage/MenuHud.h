#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"

namespace gm {
class Scene;
class SceneObject;
class Transform;
}  // namespace gm

// The pieces the rampage menus are made of: an orthographic camera over a HUD
// far from the world, panels, captions and touch buttons.
class MenuHud {
 public:
  MenuHud() = delete;

  static const glm::vec3 kOrigin;          // where the HUD sits, away from any world ray
  static constexpr int kDialogOrder = 20;  // dialogs draw over the screen's buttons
  // The menus are laid out for landscape: an upright window shows as much
  // width as one of this shape, the layout smaller instead of cut off.
  static constexpr float kLeastAspect = 1.4f;
  static constexpr float kDimmerAlpha = 0.55f;  // how dark a modal dialog's dimmer makes the screen

  // A button's colours: at rest and pressed.
  struct Look {
    gm::Color normal;
    gm::Color pressed;
  };
  static const Look kPrimary;    // play, next
  static const Look kSecondary;  // the rest
  static const Look kDanger;     // quit

  // The HUD camera, tagged as given, with an audio source; the HUD root is made under kOrigin.
  static gm::Camera& camera(gm::Scene& scene, const std::string& name, const std::string& tag, gm::Color background,
                            bool clearsScreen);
  static gm::SceneObject& root(gm::Scene& scene, const std::string& name);
  // A rounded panel with a rim, without a collider.
  static gm::SceneObject& panel(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                                gm::Color fill, int sortingOrder);
  // A panel that stops taps from reaching the buttons behind it.
  static gm::SceneObject& blockingPanel(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                                        gm::Color fill, int sortingOrder);
  // An empty object holding a blocking panel of `size`, for a dialog's texts
  // and buttons; shown. A modal one also dims the screen and blocks it all.
  static gm::SceneObject& dialog(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                                 int sortingOrder = kDialogOrder, bool modal = false);
  // A text of `characterSize`, centred on `at`.
  static gm::SceneObject& text(const std::string& name, gm::Transform& parent, glm::vec2 at, const std::string& text,
                               float characterSize, int sortingOrder, gm::Color color = gm::Color::white());
  // A picture with a collider and a caption; no DialogButton (the results screen casts its own rays).
  static gm::SceneObject& plate(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                                const std::string& caption, const Look& look, int sortingOrder);
  // A DialogButton hit-tested by `camera`, with a caption.
  static gm::SceneObject& button(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                                 const std::string& caption, const Look& look, const gm::Ref<gm::Camera>& camera,
                                 int sortingOrder = 2);
  // The same, running `action` when tapped.
  static gm::SceneObject& actionButton(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                                       const std::string& caption, const Look& look, const gm::Ref<gm::Camera>& camera,
                                       std::function<void()> action, int sortingOrder = 2);
  // A full-screen "Loading..." picture, hidden.
  static gm::SceneObject& loading(gm::Transform& parent, const std::string& name = "Loading");
  // Where an upright screen puts it (x before the spread for a button) and
  // how much larger: the landscape arrangement shrinks with the width there.
  static void upright(gm::SceneObject& object, glm::vec2 at, float grow);
  // A dialog `width` units wide alone on its screen: upright, as large as the
  // least width shown allows, its place moved out with it.
  static void uprightDialog(gm::SceneObject& dialog, glm::vec2 at, float width);
};
