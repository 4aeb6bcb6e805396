/*
 * Builds the video offer dialog and connects its two texts and two buttons to the handler
 * component that sits on the same panel.
 */
#include "scenes/hunt/OfferPanel.h"

#include "hunt/WatchVideoAdHandler.h"
#include "platform/core/SceneObject.h"
#include "scenes/hunt/HuntUi.h"

Kelvo::WatchVideoAdHandler& buildOfferPanel(gm::Transform& canvas) {
  gm::SceneObject& panel = HuntUi::panel("WatchVideoAdPanel", canvas, gm::Color(0.0f, 0.0f, 0.0f, 0.6f));
  gm::Transform& at = panel.transform();
  HuntUi::image("OfferBox", at, {0.0f, 0.0f}, {440.0f, 260.0f}, gm::Color(0.16f, 0.2f, 0.3f),
                HuntUi::roundedSprite({440.0f, 260.0f}));
  // Both texts start empty, as their wording belongs to the offer; the handler gets them below.
  gm::UiText& title = HuntUi::label("TitleText", at, {0.0f, 85.0f}, {400.0f, 40.0f}, 30, "");
  gm::UiText& reward = HuntUi::label("RewardforText", at, {0.0f, 25.0f}, {400.0f, 40.0f}, 18, "");
  // With a null action the button helper adds no listener, so a tap does nothing until the
  // handler, which receives both buttons, attaches its own.
  gm::UiButton& watch = HuntUi::button("WatchVideo", at, {-95.0f, -70.0f}, {160.0f, 54.0f}, "Watch",
                                       gm::Color(0.25f, 0.7f, 0.3f), nullptr);
  gm::UiButton& cancel =
      HuntUi::button("Cancel", at, {95.0f, -70.0f}, {160.0f, 54.0f}, "Cancel", gm::Color(0.75f, 0.3f, 0.25f), nullptr);
  Kelvo::WatchVideoAdHandler& handler = panel.addComponent<Kelvo::WatchVideoAdHandler>([&](auto& h) {
    h.TitleText = title;
    h.RewardforText = reward;
    h.WatchVideo = watch;
    h.Cancel = cancel;
  });
  panel.setActive(false);
  // The handler belongs to the panel's object, so the returned reference is good only while that
  // panel exists.
  return handler;
}
