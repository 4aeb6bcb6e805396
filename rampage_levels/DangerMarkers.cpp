/*
 * Turns the state of the enemies into HUD markers. The first frame gathers the enemies and builds
 * one threat for each; every later frame first updates all the countdowns, then hands the markers
 * out to the active threats and hides those left over. Placing a marker projects the enemy through
 * the world camera to pixels, and then through the HUD camera back to a point on the HUD plane.
 */
#include "rampage_levels/DangerMarkers.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Screen.h"
#include "rampage/GamePlay.h"
#include "rampage/Gorrila.h"
#include "rampage_levels/HunterScript.h"
#include "rampage_levels/Soldier_Fire.h"

namespace rampage {

namespace {

constexpr float kArrowGap = 0.3f;  // HUD units from the ring's edge to the arrow's centre

void setShown(const gm::Ref<gm::SceneObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->setActive(shown);
}

}  // namespace

void DangerMarkers::onFirstFrame() {
  for (HunterScript* hunter : engine().findObjectsOfType<HunterScript>()) hunters_.emplace_back(hunter);
  for (Soldier_Fire* soldier : engine().findObjectsOfType<Soldier_Fire>()) soldiers_.emplace_back(soldier);
  // Threat i belongs to hunter i, and the soldiers follow at hunters_.size() + i; onFrame relies
  // on the same layout.
  threats_.resize(hunters_.size() + soldiers_.size());
  for (std::size_t i = 0; i < hunters_.size(); ++i) {
    threats_[i] = {&hunters_[i]->sceneObject(), 0.0f, HunterScript::kSecondsToKill, false, false};
  }
  for (std::size_t i = 0; i < soldiers_.size(); ++i) {
    threats_[hunters_.size() + i] = {&soldiers_[i]->sceneObject(), 0.0f, Soldier_Fire::kAimSeconds, false, true};
  }
  for (int i = 0; i < kMarkerCount; ++i) hideFrom(i);
}

void DangerMarkers::onFrame() {
  // Once the gorilla is killed every threat turns inactive, which resets the countdowns and hides
  // the markers.
  const bool over = downed();
  for (std::size_t i = 0; i < hunters_.size(); ++i) {
    const HunterScript* h = hunters_[i].get();
    // A null reference makes the threat inactive, so its raw enemy pointer is not followed in
    // show().
    track(threats_[i],
          !over && h != nullptr && h->isActiveAndEnabled() && h->isAttacking() && h->Hunter_Collision_Chek != 1);
  }
  for (std::size_t i = 0; i < soldiers_.size(); ++i) {
    const Soldier_Fire* s = soldiers_[i].get();
    track(threats_[hunters_.size() + i],
          !over && s != nullptr && s->isActiveAndEnabled() && s->isAiming() && s->chek == 0.0f);
  }
  const gm::Camera* world = worldCamera();
  int used = 0;
  for (const Threat& threat : threats_) {
    // Markers go out in list order, hunters before soldiers; a threat beyond the fifth keeps
    // counting without one.
    if (threat.active && world != nullptr && used < kMarkerCount) show(used++, threat, *world);
  }
  while (used < kMarkerCount) hideFrom(used++);
}

// onFirstFrame appends, so lists left filled would hold their enemies twice after it runs. All
// three go together because threats_ is indexed by the sizes of the others.
void DangerMarkers::onCloned() {
  hunters_.clear();
  soldiers_.clear();
  threats_.clear();
}

bool DangerMarkers::pointsOffScreen(int marker) const {
  const Marker& m = markers[static_cast<std::size_t>(marker)];
  // hideFrom switches off only the root, so the arrow's own flag can stay set on a hidden marker;
  // marked_ is tested for that reason.
  return marked_[static_cast<std::size_t>(marker)] != nullptr && m.arrow && m.arrow->activeSelf();
}

void DangerMarkers::track(Threat& threat, bool inRange) {
  if (!inRange) {
    threat.active = false;
    threat.seconds = 0.0f;
    return;
  }
  if (!threat.active) {
    threat.active = true;
    threat.seconds = 0.0f;
  }
  if (GamePlay::time_chek != 1) threat.seconds += gm::Time::deltaTime();
}

// Over the enemy when it is in view; otherwise at the edge, on the line from
// the screen's middle toward it, with the arrow on that line.
void DangerMarkers::show(int marker, const Threat& threat, const gm::Camera& world) {
  const auto index = static_cast<std::size_t>(marker);
  Marker& m = markers[index];
  marked_[index] = threat.enemy;
  left_[index] = std::clamp(1.0f - threat.seconds / threat.countdown, 0.0f, 1.0f);
  // The enemy and its share are recorded before this return, so markedBy and shareLeft work
  // without HUD objects.
  if (!m.root || !hudCamera) return;
  setShown(m.root, true);

  const glm::vec3 seen =
      world.worldToScreenPoint(threat.enemy->transform().position() + glm::vec3(0.0f, aboveEnemy, 0.0f));
  const glm::vec2 size(static_cast<float>(gm::Screen::width()), static_cast<float>(gm::Screen::height()));
  const glm::vec2 middle = size * 0.5f;
  // orthographicSize is half the view's height: at 1080 pixels and size 5 a unit is 108 pixels,
  // and a margin of 0.7 is 75.6.
  const float pixelsPerUnit = size.y / (2.0f * hudCamera->orthographicSize);
  const float margin = edgeMargin * pixelsPerUnit;
  const bool behind = seen.z <= 0.0f;
  glm::vec2 toward = glm::vec2(seen) - middle;
  // A point behind the camera projects mirrored through the middle, so the direction is flipped
  // back.
  if (behind) toward = -toward;
  // Too close to the middle to give a direction; pointing down also keeps normalize away from a
  // zero vector.
  if (glm::length(toward) < 1.0f) toward = glm::vec2(0.0f, -1.0f);
  const bool inside =
      !behind && seen.x >= margin && seen.x <= size.x - margin && seen.y >= margin && seen.y <= size.y - margin;
  glm::vec2 at = glm::vec2(seen);
  if (!inside) {
    const glm::vec2 room = glm::max(middle - glm::vec2(margin), glm::vec2(1.0f));
    // The nearer edge sets the reach. With room (884, 464) and toward (2000, 300) the factors are
    // 0.442 and 1.547, so 0.442 puts the marker on the side edge. The 1e9 leaves an axis with
    // almost no offset out of the choice.
    const float reach = std::min(std::abs(toward.x) > 1e-3f ? room.x / std::abs(toward.x) : 1e9f,
                                 std::abs(toward.y) > 1e-3f ? room.y / std::abs(toward.y) : 1e9f);
    at = middle + toward * reach;
  }
  const gm::Transform* hud = m.root->transform().parent();
  const glm::vec3 plane = hud != nullptr ? hud->position() : m.root->transform().position();
  // Distance to the HUD plane along the camera's forward axis, so that the unprojected point lands
  // on that plane.
  const float depth = glm::dot(plane - hudCamera->transform().position(), hudCamera->transform().forward());
  glm::vec3 placed = hudCamera->screenToWorldPoint(glm::vec3(at, depth));
  placed.z = plane.z;
  m.root->transform().setPosition(placed);

  // With the default sizes, half the countdown left gives 0.75 + 0.95 * 0.5 = 1.225.
  const float ring = smallestRing + (ringSize - smallestRing) * left_[index];
  if (m.ring) m.ring->transform().setLocalScale(glm::vec3(ring, ring, 1.0f));
  if (m.icon) {
    auto* renderer = m.icon->getComponent<gm::SpriteRenderer>();
    const auto& picture = threat.soldier ? soldierPicture : hunterPicture;
    if (renderer != nullptr && renderer->sprite != picture) renderer->sprite = picture;
  }
  setShown(m.arrow, !inside);
  if (!inside && m.arrow) {
    const glm::vec2 way = glm::normalize(toward);
    // Measured from the full ring size, so the arrow keeps its distance while the ring shrinks.
    m.arrow->transform().setLocalPosition(glm::vec3(way * (ringSize * 0.5f + kArrowGap), -0.05f));
    // Angle 0 is up, so the arrow's picture must point up unrotated; a way of (1, 0) gives -90
    // degrees, a clockwise quarter turn.
    m.arrow->transform().setLocalRotation(glm::angleAxis(std::atan2(-way.x, way.y), glm::vec3(0.0f, 0.0f, 1.0f)));
  }
}

void DangerMarkers::hideFrom(int marker) {
  const auto index = static_cast<std::size_t>(marker);
  marked_[index] = nullptr;
  left_[index] = 0.0f;
  setShown(markers[index].root, false);
}

const gm::Camera* DangerMarkers::worldCamera() const {
  // The close-up camera wins when both are active; with neither, onFrame shows no markers.
  if (closeUpCamera && closeUpCamera->isActiveAndEnabled()) return closeUpCamera.get();
  if (mainCamera && mainCamera->isActiveAndEnabled()) return mainCamera.get();
  return nullptr;
}

bool DangerMarkers::downed() const {
  const Gorrila* gorilla = player ? player->getComponent<Gorrila>() : nullptr;
  return gorilla != nullptr && gorilla->isKilled();
}

}  // namespace rampage
