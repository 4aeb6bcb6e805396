// The HUD's warnings of hunters and soldiers: a marker with a shrinking ring
// over an enemy that has the gorilla in range, at the screen's edge with an
// arrow when the enemy is out of view, gone when the gorilla leaves; and once
// the gorilla is downed, a message naming what downed it.
#include <string>

#include "platform/animation/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/services/Screen.h"
#include "rampage_levels/DangerMarkers.h"
#include "rampage_levels/DownedMessage.h"
#include "rampage_levels/HunterScript.h"
#include "rampage_levels/Soldier_Fire.h"
#include "tests/rampage_levels/CareerSceneFixture.h"

using namespace rampage;

namespace {

class DangerMarkersTest : public CareerSceneTest {
 protected:
  void SetUp() override {
    CareerSceneTest::SetUp();
    startLevel(1);
    press("PlayButton");
    hunter = engine.findObjectsOfType<HunterScript>().front();
    soldier = engine.findObjectsOfType<Soldier_Fire>().front();
  }
  DangerMarkers& danger() { return component<DangerMarkers>("HUD"); }
  DownedMessage& downed() { return component<DownedMessage>("HUD"); }
  int shownMarkers() {
    int shown = 0;
    for (int i = 0; i < DangerMarkers::kMarkerCount; ++i) shown += danger().markedBy(i) != nullptr ? 1 : 0;
    return shown;
  }
  void gorillaNear(const gm::Component& enemy, float distance) {
    placeGorilla(enemy.transform().position(), glm::vec3(-1, 0, 0), distance);
  }
  // The marker's centre on screen, through the HUD camera.
  glm::vec2 markerOnScreen(int marker) {
    return glm::vec2(
        component<gm::Camera>("HUDCamera")
            .worldToScreenPoint(danger().markers[static_cast<std::size_t>(marker)].root->transform().position()));
  }
  // Keeps the gorilla from running, as a soldier needs it to stand.
  void standStill() {
    if (auto* clips = object("Gorilla").getComponent<gm::Animation>()) clips->stop();
  }

  HunterScript* hunter = nullptr;
  Soldier_Fire* soldier = nullptr;
};

TEST_F(DangerMarkersTest, AHuntersMarkerShowsWhileItHasTheGorillaInRangeItsRingShrinksAndItGoesWhenTheGorillaLeaves) {
  engine.runFrames(3);
  EXPECT_EQ(shownMarkers(), 0) << "nobody has the gorilla in range at the start";
  gorillaNear(*hunter, 6.0f);
  runSeconds(1.0f);
  ASSERT_EQ(shownMarkers(), 1);
  EXPECT_EQ(danger().markedBy(0), &hunter->sceneObject());
  EXPECT_NEAR(danger().shareLeft(0), 0.8f, 0.03f) << "one of its five seconds gone";
  const float ringEarly = danger().markers[0].ring->transform().localScale().x;
  runSeconds(2.0f);
  EXPECT_NEAR(danger().shareLeft(0), 0.4f, 0.03f);
  EXPECT_LT(danger().markers[0].ring->transform().localScale().x, ringEarly) << "the ring shrinks";

  // The main camera follows the gorilla, so the hunter beside it is in view: the marker sits over it.
  const gm::Camera& view = component<gm::Camera>("Main Camera");
  const glm::vec3 seen = view.worldToScreenPoint(hunter->transform().position() + glm::vec3(0, danger().aboveEnemy, 0));
  if (seen.z > 0.0f && seen.x > 60.0f && seen.x < gm::Screen::width() - 60.0f && seen.y > 60.0f &&
      seen.y < gm::Screen::height() - 60.0f) {
    EXPECT_LT(glm::distance(markerOnScreen(0), glm::vec2(seen)), 2.0f);
    EXPECT_FALSE(danger().pointsOffScreen(0));
  }

  gorillaNear(*hunter, 9.0f);  // sensed, but beyond its reach
  engine.runFrames(2);
  EXPECT_EQ(shownMarkers(), 0) << "out of range, the warning goes";
  EXPECT_FALSE(danger().markers[0].root->activeSelf());
  gorillaNear(*hunter, 6.0f);
  engine.runFrames(2);
  EXPECT_GT(danger().shareLeft(0), 0.95f) << "a new stay in range starts a new countdown";
}

TEST_F(DangerMarkersTest, AnEnemyOutOfViewIsMarkedAtTheScreensEdgeWithAnArrowPointingToIt) {
  gorillaNear(*hunter, 6.0f);
  engine.runFrames(3);
  ASSERT_EQ(shownMarkers(), 1);
  // Turn the view right away from the hunter, as when it stands behind the gorilla.
  gm::Camera& view = component<gm::Camera>("Main Camera");
  view.transform().lookAt(view.transform().position() * 2.0f - hunter->transform().position());
  engine.step();
  view.transform().lookAt(view.transform().position() * 2.0f - hunter->transform().position());
  danger().onFrame();
  if (view.worldToScreenPoint(hunter->transform().position()).z > 0.0f) GTEST_SKIP() << "the camera kept it in view";
  EXPECT_TRUE(danger().pointsOffScreen(0));
  const glm::vec2 at = markerOnScreen(0);
  const glm::vec2 size(static_cast<float>(gm::Screen::width()), static_cast<float>(gm::Screen::height()));
  const bool onAnEdge =
      at.x < size.x * 0.15f || at.x > size.x * 0.85f || at.y < size.y * 0.15f || at.y > size.y * 0.85f;
  EXPECT_TRUE(onAnEdge) << at.x << ", " << at.y;
  EXPECT_TRUE(at.x >= 0.0f && at.y >= 0.0f && at.x <= size.x && at.y <= size.y) << "inside the window";
  // The arrow points outward, from the middle of the screen toward the marker's edge.
  const gm::Transform& arrow = danger().markers[0].arrow->transform();
  const glm::vec2 outward = glm::normalize(at - size * 0.5f);
  const glm::vec2 arrowOnScreen =
      glm::vec2(component<gm::Camera>("HUDCamera").worldToScreenPoint(arrow.position())) - at;
  EXPECT_GT(glm::dot(glm::normalize(arrowOnScreen), outward), 0.9f);
  EXPECT_GT(glm::dot(glm::normalize(glm::vec2(arrow.up())), outward), 0.9f);
}

TEST_F(DangerMarkersTest, ASoldiersAimIsMarkedAndItsShotIsNamedDuringTheSlowMotion) {
  gorillaNear(*soldier, 3.0f);
  standStill();
  engine.runFrames(30);
  ASSERT_GE(shownMarkers(), 1);
  bool marked = false;
  for (int i = 0; i < DangerMarkers::kMarkerCount; ++i) marked |= danger().markedBy(i) == &soldier->sceneObject();
  EXPECT_TRUE(marked);
  EXPECT_FALSE(downed().shown());
  runSeconds(2.0f);
  ASSERT_NE(soldier->chek, 0.0f) << "the soldier fired";
  engine.step();
  EXPECT_STREQ(downed().message(), DownedMessage::kShot);
  EXPECT_EQ(component<gm::TextMesh>("DownedText").text, "Shot by a soldier");
  EXPECT_TRUE(object("DownedMessage").activeSelf());
  EXPECT_EQ(shownMarkers(), 0) << "no warning once the gorilla is down";
  EXPECT_LT(gm::Time::timeScale(), 0.5f) << "said during the slow motion";
}

TEST_F(DangerMarkersTest, AHuntersKillIsNamed) {
  gorillaNear(*hunter, 6.0f);
  runSeconds(5.2f);
  ASSERT_EQ(hunter->Animation_Playing, 1);
  engine.step();
  EXPECT_STREQ(downed().message(), DownedMessage::kCaught);
  EXPECT_EQ(component<gm::TextMesh>("DownedText").text, "Caught by a hunter");
}

}  // namespace
