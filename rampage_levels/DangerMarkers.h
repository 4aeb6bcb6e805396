#pragma once
#include <array>
#include <memory>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

namespace rampage {

class Gorrila;
class HunterScript;
class Soldier_Fire;

// Warns of the enemies about to down the gorilla: while a hunter or a soldier
// has it in range, a HUD marker sits over that enemy with a ring that shrinks
// as the enemy's countdown runs out, and when the enemy is off screen the
// marker waits at the screen's edge with an arrow pointing to it. The
// countdowns are kept here by the enemies' own rule (scaled seconds of play,
// standing still while paused) and reset when an enemy loses the gorilla.
class DangerMarkers : public gm::Behaviour {
 public:
  static constexpr int kMarkerCount = 5;

  struct Marker {
    gm::Ref<gm::SceneObject> root;   // placed on the HUD
    gm::Ref<gm::SceneObject> ring;   // scaled by the share of the countdown left
    gm::Ref<gm::SceneObject> arrow;  // shown off screen, pointing to the enemy
    gm::Ref<gm::SceneObject> icon;   // a SpriteRenderer: who threatens
    auto references() { return std::tie(root, ring, arrow, icon); }
  };

  gm::Ref<gm::Camera> hudCamera;
  gm::Ref<gm::Camera> mainCamera;
  gm::Ref<gm::Camera> closeUpCamera;
  gm::Ref<gm::SceneObject> player;  // carries Gorrila
  std::array<Marker, kMarkerCount> markers;
  std::shared_ptr<gm::Sprite> hunterPicture;
  std::shared_ptr<gm::Sprite> soldierPicture;
  float ringSize = 1.7f;       // HUD units across at a full countdown
  float smallestRing = 0.75f;  // at its end: just round the enemy's picture
  float aboveEnemy = 2.6f;     // world units over the enemy's feet
  float edgeMargin = 0.7f;     // HUD units kept clear of the screen's edge

  void onFirstFrame() override;
  void onFrame() override;
  auto references() { return std::tie(hudCamera, mainCamera, closeUpCamera, player, markers, hunters_, soldiers_); }
  void onCloned() override;

  // The enemy a marker stands for (a hunter's or a soldier's object), or null when it is hidden.
  const gm::SceneObject* markedBy(int marker) const { return marked_[static_cast<std::size_t>(marker)]; }
  // The share of that enemy's countdown left, 1 down to 0.
  float shareLeft(int marker) const { return left_[static_cast<std::size_t>(marker)]; }
  bool pointsOffScreen(int marker) const;

 private:
  struct Threat {
    const gm::SceneObject* enemy = nullptr;
    float seconds = 0.0f;  // of the countdown run so far
    float countdown = 1.0f;
    bool active = false;
    bool soldier = false;
  };

  void track(Threat& threat, bool inRange);
  void show(int marker, const Threat& threat, const gm::Camera& world);
  void hideFrom(int marker);
  const gm::Camera* worldCamera() const;
  bool downed() const;

  std::vector<gm::Ref<HunterScript>> hunters_;
  std::vector<gm::Ref<Soldier_Fire>> soldiers_;
  std::vector<Threat> threats_;  // hunters first, then soldiers
  std::array<const gm::SceneObject*, kMarkerCount> marked_{};
  std::array<float, kMarkerCount> left_{};
};

}  // namespace rampage
