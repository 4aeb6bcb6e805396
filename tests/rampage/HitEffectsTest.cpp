// What makes a hit felt: the view shakes, what was struck flashes, a smashed
// prop breaks into pieces that tumble away under physics with dust and
// splinters, and the reduced-motion setting turns the shake and flash off.
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ReducedMotion.h"
#include "rampage/BreakableProp.h"
#include "rampage/CameraShake.h"
#include "rampage/HitBurst.h"
#include "rampage/HitFlash.h"
#include "tests/rampage/GamePlaySceneFixture.h"

using namespace rampage;

namespace {

// Hits go straight into the gorilla's collision script, so nothing has to travel or overlap first;
// what follows is read off the named scene objects once frames have run.
class HitEffectsTest : public GamePlaySceneTest {
 protected:
  void TearDown() override {
    // The setting is static and outlives the fixture, so a test that turned it on would otherwise
    // silence the shake and flash in the next one.
    gm::ReducedMotion::reset();
    GamePlaySceneTest::TearDown();
  }
  // A contact of the gorilla with the named collider, as the physics reports it.
  void hit(const std::string& name) {
    gm::Collider* collider = object(name).getComponent<gm::Collider>();
    // A failed ASSERT here leaves only this helper, and the calling test carries on without the
    // hit.
    ASSERT_NE(collider, nullptr);
    gm::Contact contact;
    contact.collider = collider;
    contact.sceneObject = collider->sceneObject();
    component<GorrilaCollisionScript>("Gorilla").onContactBegin(contact);
  }
  // Walks the object's whole subtree, parent before children. The order stays the same while the
  // hierarchy does, which lets a colour list be matched to the meshes by index later.
  std::vector<gm::MeshRenderer*> meshesOf(const std::string& name) {
    std::vector<gm::MeshRenderer*> meshes;
    collect(object(name).transform(), meshes);
    return meshes;
  }
  // Copies the colours out, so a list taken before a hit keeps the resting values while the meshes
  // themselves change.
  static std::vector<gm::Color> colours(const std::vector<gm::MeshRenderer*>& meshes) {
    std::vector<gm::Color> out;
    for (const gm::MeshRenderer* m : meshes) out.push_back(m->color);
    return out;
  }
  // Meshes lit above their own colour (black ones, a shadow, cannot show it and are left out).
  static int brighter(const std::vector<gm::MeshRenderer*>& meshes, const std::vector<gm::Color>& own) {
    int n = 0;
    // Only red is compared. A mesh whose own red is 0.4 counts once it passes 0.6; one at 0 would
    // count on any red at all, so a black part must stay black for the totals to match.
    for (std::size_t i = 0; i < meshes.size(); ++i) n += meshes[i]->color.r > own[i].r * 1.5f ? 1 : 0;
    return n;
  }
  // Gives the number that brighter() should reach when the whole model is lit: the meshes whose
  // own red is above 0.05.
  static int lightable(const std::vector<gm::Color>& own) {
    int n = 0;
    for (const gm::Color& c : own) n += c.r > 0.05f ? 1 : 0;
    return n;
  }
  CameraShake& shaker() { return component<CameraShake>("Main Camera"); }
  // Compares exactly with the identity rotation, so a shake that merely fades to a tiny remainder
  // does not count as still.
  bool still() {
    const glm::quat q = shaker().offset();
    return q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f;
  }

 private:
  static void collect(gm::Transform& t, std::vector<gm::MeshRenderer*>& out) {
    if (auto* m = t.sceneObject().getComponent<gm::MeshRenderer>()) out.push_back(m);
    for (gm::Transform* child : t.children()) collect(*child, out);
  }
};

TEST_F(HitEffectsTest, AnAnimalHitShakesTheViewAndFlashesTheAnimalThenBothSettleBack) {
  gm::Transform& camera = object("Main Camera").transform();
  // Copied before the hit. The later rotation times the inverse of this one is just the turn the
  // shake has added, whatever way the camera faces at rest.
  const glm::quat rest = camera.localRotation();
  const auto lion = meshesOf("LION");
  const auto own = colours(lion);
  ASSERT_GT(lion.size(), 3u);

  hit("LION");
  engine.runFrames(2);
  EXPECT_FALSE(still());
  // The shaker's own offset is checked above; this checks that it reaches the camera's transform,
  // by more than a tenth of a degree.
  EXPECT_GT(glm::degrees(glm::angle(camera.localRotation() * glm::inverse(rest))), 0.1f);
  EXPECT_EQ(brighter(lion, own), lightable(own)) << "every part of the lion flashes";
  EXPECT_GT(lightable(own), 3);

  engine.runFrames(30);  // half a second: both are over
  EXPECT_TRUE(still());
  EXPECT_NEAR(glm::angle(camera.localRotation() * glm::inverse(rest)), 0.0f, 1e-3f);
  const auto after = colours(lion);
  // Exact equality: the flash has to put back the very colour it found, as one scaled up and down
  // again could differ by rounding.
  for (std::size_t i = 0; i < lion.size(); ++i) EXPECT_EQ(after[i], own[i]) << lion[i]->sceneObject().name();
}

TEST_F(HitEffectsTest, ASmashedPropBreaksIntoPiecesThatTumbleAwayWithDustAndGoAfterAFewSeconds) {
  gm::SceneObject& crate = object("Crate");
  auto& breakable = component<BreakableProp>("Crate");
  const glm::vec3 at = crate.transform().position();
  // Both places are copies taken before the blow. The gorilla may run on during the frames below,
  // and the distances are still measured from where it struck.
  const glm::vec3 gorilla = object("Gorilla").transform().position();
  hit("Crate");
  engine.runFrames(1);
  EXPECT_FALSE(crate.getComponent<gm::MeshRenderer>()->enabled());
  EXPECT_FALSE(crate.getComponent<gm::Collider>()->enabled()) << "the gorilla runs on through where it stood";
  EXPECT_GT(component<HitBurst>("HitEffects").flying(), 0);
  EXPECT_GT(component<HitFlash>("HitEffects").lit(), 0) << "the pieces flash";
  for (const auto& piece : breakable.pieces) {
    EXPECT_TRUE(piece.mesh->enabled());
    EXPECT_LT(glm::distance(piece.body->transform().position(), at), 1.0f) << "each piece starts inside the crate";
  }

  // At the sixty frames a second used above, 45 frames are three quarters of a second: time to fly
  // clear, but well before the pieces are put away.
  engine.runFrames(45);
  for (const auto& piece : breakable.pieces) {
    const glm::vec3 now = piece.body->transform().position();
    // If the crate stood 2 units from the gorilla, each piece must now be more than 2.5 away, so
    // one that only dropped on the spot fails.
    EXPECT_GT(glm::distance(now, gorilla), glm::distance(at, gorilla) + 0.5f) << "thrown away from the blow";
    EXPECT_GT(now.y, -0.1f) << "lying on the ground, not through it";
    // The angle is in radians from no rotation at all; 0.05 is a little under three degrees.
    EXPECT_GT(glm::angle(piece.body->transform().rotation()), 0.05f) << "tumbling";
  }

  // With the 46 frames already run this makes 226, about 3.8 seconds after the hit.
  engine.runFrames(180);  // past three seconds: gone again, asleep out of sight
  EXPECT_FALSE(breakable.piecesOut());
  EXPECT_EQ(component<HitBurst>("HitEffects").flying(), 0);
  for (const auto& piece : breakable.pieces) {
    EXPECT_FALSE(piece.mesh->enabled());
    EXPECT_LT(piece.body->transform().position().y, -10.0f);
  }
  hit("Crate");  // the broken crate has no collider left to meet; even a stray report breaks nothing more
  engine.runFrames(1);
  EXPECT_FALSE(breakable.piecesOut());
}

TEST_F(HitEffectsTest, ReducedMotionIsKeptUnderItsKeyAndStopsShakeAndFlashAtOnce) {
  const auto lion = meshesOf("LION");
  const auto own = colours(lion);
  hit("LION");
  engine.runFrames(1);
  ASSERT_FALSE(still());
  // Set between two frames, so the effects already running have to notice it on their next update;
  // checking it only when a hit arrives would not be enough.
  gm::ReducedMotion::set(true);  // mid-shake, mid-flash
  EXPECT_EQ(gm::PreferenceStore::getInt(gm::ReducedMotion::kKey), 1);
  engine.runFrames(1);
  EXPECT_TRUE(still());
  EXPECT_EQ(brighter(lion, own), 0);

  // One animal and one prop, both not yet hit, so each path that could start a new shake or flash
  // is tried with the setting on.
  hit("BEAR");
  hit("Pole");
  engine.runFrames(1);
  EXPECT_TRUE(still());
  EXPECT_EQ(component<HitFlash>("HitEffects").lit(), 0);
  EXPECT_TRUE(component<BreakableProp>("Pole").piecesOut()) << "the pole still breaks: only the shake and flash go";

  // Reset drops the value in memory but not the stored one, so the true that load() brings back
  // can only come from the preferences.
  gm::ReducedMotion::reset();
  gm::ReducedMotion::load();
  EXPECT_TRUE(gm::ReducedMotion::enabled()) << "read back at the next start";
  // Had this changed only the value in memory, the load after it would bring the stored true back.
  gm::ReducedMotion::set(false);
  gm::ReducedMotion::load();
  EXPECT_FALSE(gm::ReducedMotion::enabled());
}

}  // namespace
