/*
 * Builds the promotion button in the lower right corner and the objects that work behind it. The
 * initializer and the update manager share one object and call each other through callbacks: the
 * initializer can start the weekly check, and the redownload event leads back to the initializer.
 * A separate CPPlugin holds the picture and answers its taps.
 */
#include "scenes/ads/PromotionUi.h"

#include "ads/CPAnim.h"
#include "ads/CPPlugin.h"
#include "ads/CPPluginInitializer.h"
#include "hunt_menus/UpdateManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiRawImage.h"
#include "scenes/ads/AdsUi.h"

namespace {

constexpr float kButtonSize = 104.0f;  // canvas units

// The button rocks; its picture child is what shows and takes the tap.
gm::UiRawImage& addButton(gm::Scene& scene) {
  gm::SceneObject& canvas = AdsUi::canvas(scene, "PromotionCanvas", 40);
  gm::SceneObject& button = scene.createObject("PromotionButton", &canvas.transform());
  // The centre lies 72 units in from both edges; less half the size, 52, that leaves a margin of
  // 20.
  button.addComponent<gm::RectTransform>().place({1.0f, 0.0f}, {-72.0f, 72.0f}, {kButtonSize, kButtonSize});
  button.addComponent<CPAnim>();
  gm::SceneObject& picture = scene.createObject("PromotionPicture", &button.transform());
  picture.addComponent<gm::RectTransform>().fill();
  return picture.addComponent<gm::UiRawImage>();
}

// The weekly calendar check sits beside the initializer and asks it to fetch the pictures again.
void addInitializer(gm::Scene& scene) {
  gm::SceneObject& holder = scene.createObject("CPPluginInitializer");
  Kelvo::UpdateManager& update = holder.addComponent<Kelvo::UpdateManager>();
  const gm::Ref<Kelvo::UpdateManager> weekly = update;
  // The update manager has to exist first, as this setup captures it; redownload is wired
  // afterwards, once there is an initializer to call.
  const gm::Ref<CPPluginInitializer> initializer =
      holder.addComponent<CPPluginInitializer>([weekly](CPPluginInitializer& i) {
        i.checkWeeklyUpdate = [weekly] {
          if (weekly) weekly->CheckForDayUpdate();
        };
      });
  update.redownload.add([initializer] {
    if (initializer) initializer->DeleteAndRedownload();
  });
}

}  // namespace

gm::SceneObject& PromotionUi::addTo(gm::Scene& scene) {
  addInitializer(scene);
  gm::UiRawImage& picture = addButton(scene);
  CPPlugin& plugin =
      scene.createObject("CPPlugin").addComponent<CPPlugin>([&picture](CPPlugin& p) { p.adImage = picture; });
  // Held as a Ref and tested on each tap, so a tap does nothing once the plugin is gone.
  const gm::Ref<CPPlugin> button = plugin;
  picture.sceneObject().addComponent<gm::UiButton>([button](gm::UiButton& b) {
    b.onClick.addSceneListener([button] {
      if (button) button->OpenURL();
    });
  });
  // Returns the rocking parent, so hiding it takes the picture and its tap area along.
  return picture.transform().parent()->sceneObject();
}
