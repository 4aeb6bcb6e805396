/*
 * Builds two hidden parts of the play HUD: a set of round danger markers and a message band for
 * when the gorilla is downed. Both hang under the pause button's parent, and the components that
 * drive them, DangerMarkers and DownedMessage, are added to that parent itself. Markers and band
 * can therefore be switched off without switching off their drivers. The pause button must already
 * have its place in the HUD, since the parent is found through it.
 */
#include <string>

#include "assets/ModelIcon.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/render/TextMesh.h"
#include "rampage/MultiResGameObject.h"
#include "rampage_levels/DangerMarkers.h"
#include "rampage_levels/DownedMessage.h"
#include "scenes/rampage/GamePlaySceneParts.h"
#include "scenes/rampage/HudSprites.h"
#include "scenes/rampage/HudTextures.h"

using namespace rampage;

namespace {

const gm::Color kDangerRed(0.9f, 0.12f, 0.08f);
const gm::Color kDangerDark(0.35f, 0.03f, 0.02f);

DangerMarkers::Marker buildMarker(gm::Transform& hud, int index) {
  const std::string name = "DangerMarker" + std::to_string(index + 1);
  gm::SceneObject& root = gm::SceneObject::create(name, &hud);
  root.setLayer(gm::Layers::kUI);
  gm::Transform& t = root.transform();
  // The ring is 1.0 across and the disc over it 0.7, so a band 0.15 wide stays visible all round.
  gm::SceneObject& ring = HudSprites::picture(
      name + " Ring", t, glm::vec2(0.0f), glm::vec2(1.0f),
      HudTextures::ring("DangerRing", gm::Color(0.6f, 0.05f, 0.05f, 0.3f), gm::Color(1.0f, 0.2f, 0.15f, 0.95f)), 4);
  HudSprites::picture(name + " Back", t, glm::vec2(0.0f), glm::vec2(0.7f),
                      HudTextures::disc("DangerBack", gm::Color(0.96f, 0.92f, 0.85f), kDangerRed), 5);
  gm::SceneObject& icon = HudSprites::picture(name + " Icon", t, glm::vec2(0.0f), glm::vec2(0.62f), nullptr, 6);
  // Built on the marker's centre at the icon's own draw order, 6; its place can be set later
  // through the returned Marker.
  gm::SceneObject& arrow =
      HudSprites::picture(name + " Arrow", t, glm::vec2(0.0f), glm::vec2(0.6f),
                          HudTextures::disc("DangerArrow", kDangerRed, kDangerDark, HudTextures::Glyph::UpArrow), 6);
  root.setActive(false);
  // Filled by position, with the arrow ahead of the icon although it is built after it. The
  // backing is not handed over: as a child of the root it shows and hides with the marker.
  return {root, ring, arrow, icon};
}

// A plain band high in the middle of the view, clear of the gorilla's death below it.
void buildDownedMessage(gm::Transform& hud, gm::SceneObject& owner) {
  gm::SceneObject& group = gm::SceneObject::create("DownedMessage", &hud);
  group.setLayer(gm::Layers::kUI);
  group.transform().setLocalPosition(glm::vec3(0.0f, 1.9f, 0.0f));
  group.addComponent<MultiResGameObject>([](MultiResGameObject& fit) {
    fit.maintainAspectRation = true;
    fit.maxScaleSpread = kSixteenByNineSpread;
  });
  const glm::vec2 size(7.2f, 1.2f);
  // Orders 8 and 9 lie above the markers' 4 to 6, so the band and its text cover any marker they
  // overlap.
  HudSprites::picture("DownedPanel", group.transform(), glm::vec2(0.0f), size,
                      HudTextures::roundedBox("DownedPanel", size, gm::Color(0.08f, 0.02f, 0.02f, 0.88f),
                                              gm::Color(1.0f, 0.25f, 0.2f, 0.95f)),
                      8);
  gm::SceneObject& label = HudSprites::label("DownedText", group.transform(), glm::vec2(0.0f), "", 0.5f, 9);
  owner.addComponent<DownedMessage>([&](DownedMessage& message) {
    message.panel = group;
    message.label = label;
  });
  group.setActive(false);  // shown when the gorilla is downed
}

}  // namespace

void buildGamePlayDanger(const GamePlaySceneParts& parts) {
  gm::SceneObject& hudRoot = parts.pauseButton->transform().parent()->sceneObject();
  gm::Transform& hud = hudRoot.transform();
  hudRoot.addComponent<DangerMarkers>([&](DangerMarkers& danger) {
    danger.hudCamera = parts.hudCamera->getComponent<gm::Camera>();
    danger.mainCamera = parts.mainCamera;
    danger.closeUpCamera = parts.closeUpCamera;
    danger.player = parts.gorillaRoot;
    for (int i = 0; i < DangerMarkers::kMarkerCount; ++i)
      danger.markers[static_cast<std::size_t>(i)] = buildMarker(hud, i);
    // The icons are built without a picture, so both kinds are supplied here for the component to
    // choose from.
    danger.hunterPicture = gm::ModelIcon::sprite(gm::ModelKind::Hunter);
    danger.soldierPicture = gm::ModelIcon::sprite(gm::ModelKind::Soldier);
  });
  buildDownedMessage(hud, hudRoot);
}
