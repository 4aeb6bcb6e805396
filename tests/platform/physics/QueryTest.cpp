/*
 * Places boxes at known distances and checks what ray casts, sphere casts and sphere overlaps
 * return for them. Expected distances are worked out from the boxes' near faces, so a unit box
 * centred at z = 5 is hit at 4.5. Several tests change a layer or a transform and query again
 * without a step, since a query must see the scene as it is at the moment of the call. The last
 * two tests leave the world aside and check the layer names and what the shape maths does with a
 * shape it has no case for.
 */
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/ShapeMath.h"
#include "platform/core/LogCapture.h"

using namespace gm;
using namespace gm::testing;

namespace {

class QueryTest : public PhysicsFixture {
 protected:
  // Three unit boxes along +Z at 5, 10 and 15: near on layer 2 (Ignore Raycast), middle a trigger, far plain.
  void buildRow() {
    // The near faces lie at 4.5, 9.5 and 14.5, and each box differs from the others in layer or
    // trigger, so the name of the hit tells which filter let it through.
    box("Near", glm::vec3(0, 0, 5)).setLayer(Layers::kIgnoreRaycast);
    box("Middle", glm::vec3(0, 0, 10), glm::vec3(1), true);
    box("Far", glm::vec3(0, 0, 15)).setLayer(8);
  }
  // Returns "none" for a miss, so that hits and misses can share one table of expected names.
  std::string firstHit(std::int32_t mask, QueryTriggers triggers, float maxDistance = PhysicsWorld::kUnlimited) {
    const auto hit = world().raycast(glm::vec3(0), glm::vec3(0, 0, 1), maxDistance, mask, triggers);
    return hit ? hit->sceneObject()->name() : "none";
  }
};

TEST_F(QueryTest, RaycastReportsTheNearestColliderTheMaskAndTriggerSettingAllow) {
  buildRow();
  struct Case {
    std::int32_t mask;
    QueryTriggers triggers;
    float maxDistance;
    const char* expected;
  };
  // The rows peel the boxes off from the front. The default raycast mask drops Near, ignoring
  // triggers drops Middle, and a mask of layer 0 alone leaves nothing solid. The last two rows put
  // the limit on either side of Far's face at 14.5.
  const Case cases[] = {
      {Layers::kAllLayers, QueryTriggers::UseWorldSetting, PhysicsWorld::kUnlimited, "Near"},
      {Layers::kDefaultRaycastLayers, QueryTriggers::UseWorldSetting, PhysicsWorld::kUnlimited, "Middle"},
      {Layers::kDefaultRaycastLayers, QueryTriggers::Ignore, PhysicsWorld::kUnlimited, "Far"},
      {Layers::maskOf(8), QueryTriggers::Collide, PhysicsWorld::kUnlimited, "Far"},
      {Layers::maskOf(0), QueryTriggers::Ignore, PhysicsWorld::kUnlimited, "none"},
      {Layers::kDefaultRaycastLayers, QueryTriggers::Ignore, 14.0f, "none"},
      {Layers::kDefaultRaycastLayers, QueryTriggers::Ignore, 14.6f, "Far"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(firstHit(c.mask, c.triggers, c.maxDistance), c.expected) << "mask " << c.mask << " max " << c.maxDistance;
  }
  // Changes only what UseWorldSetting means: the second row's query, which found Middle, now goes
  // on to Far.
  world().setQueriesHitTriggers(false);
  EXPECT_EQ(firstHit(Layers::kDefaultRaycastLayers, QueryTriggers::UseWorldSetting), "Far");
}

TEST_F(QueryTest, QueriesFollowALayerChangedBetweenThem) {
  SceneObject& crate = box("Crate", glm::vec3(0, 0, 5));
  EXPECT_EQ(firstHit(Layers::kDefaultRaycastLayers, QueryTriggers::Ignore), "Crate");
  // No step follows, so the next query itself has to notice the new layer.
  crate.setLayer(Layers::kIgnoreRaycast);
  EXPECT_EQ(firstHit(Layers::kDefaultRaycastLayers, QueryTriggers::Ignore), "none");
  EXPECT_TRUE(world().overlapSphere(glm::vec3(0, 0, 5), 1.0f, Layers::maskOf(0)).empty());
  crate.setLayer(8);
  EXPECT_EQ(world().overlapSphere(glm::vec3(0, 0, 5), 1.0f, Layers::maskOf(8)).size(), 1u);
}

TEST_F(QueryTest, RaycastHitCarriesPointNormalDistanceAndBody) {
  SceneObject& crate = box("Crate", glm::vec3(0, 0, 10), glm::vec3(2));
  Rigidbody& crateBody = body(crate, true);
  // The direction has length 2, yet the distance is in world units: 10 - 1 = 9, not 4.5.
  const auto hit = Physics::raycast(Ray(glm::vec3(0, 0.5f, 0), glm::vec3(0, 0, 2)));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 9.0f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 9.0f, 1e-3f);
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit->collider.get(), crate.getComponent<BoxCollider>());
  EXPECT_EQ(hit->rigidbody.get(), &crateBody);
  EXPECT_EQ(hit->transform(), &crate.transform());

  // The hit is kept while its crate is destroyed, and a step is run before it is read again.
  engine.destroy(crate);
  engine.step();
  EXPECT_EQ(hit->sceneObject(), nullptr);  // a kept hit reads as empty, it does not dangle
  EXPECT_FALSE(Physics::raycast(Ray(glm::vec3(0, 0.5f, 0), glm::vec3(0, 0, 1))).has_value());
}

TEST_F(QueryTest, ARayStartingInsideAColliderIgnoresIt) {
  // Reaches from -2 to 2 on each axis, around the ray's start. The ray does not report its far
  // wall at z = 2 either.
  box("Shell", glm::vec3(0), glm::vec3(4));
  box("Target", glm::vec3(0, 0, 6));
  const auto hit = world().raycast(glm::vec3(0), glm::vec3(0, 0, 1));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->sceneObject()->name(), "Target");
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
  buildRow();
  // Needs kAllLayers, as the default raycast mask would leave out Near. The trigger Middle is
  // listed like the solid boxes.
  const auto hits = world().raycastAll(glm::vec3(0), glm::vec3(0, 0, 1), PhysicsWorld::kUnlimited, Layers::kAllLayers);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].sceneObject()->name(), "Near");
  EXPECT_EQ(hits[1].sceneObject()->name(), "Middle");
  EXPECT_EQ(hits[2].sceneObject()->name(), "Far");
}

TEST_F(QueryTest, QueriesSeeAColliderMovedEarlierInTheFrame) {
  SceneObject& crate = box("Crate", glm::vec3(0, 0, 50));
  // This cast and the step let the world take in the crate at z = 50. The move comes after both,
  // so an answer from the old place would give 49.5 and not 4.5.
  world().raycast(glm::vec3(0), glm::vec3(0, 0, 1));
  engine.step();
  crate.transform().setPosition(glm::vec3(0, 0, 5));
  const auto hit = world().raycast(glm::vec3(0), glm::vec3(0, 0, 1));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
}

TEST_F(QueryTest, SphereCastStopsWhereTheSphereFirstTouches) {
  box("Shell", glm::vec3(0), glm::vec3(4));  // holds the start: not seen
  box("Beside", glm::vec3(0.8f, 0, 10));     // a ray along +Z passes it by
  box("Ahead", glm::vec3(0, 0, 20)).setLayer(Layers::kIgnoreRaycast);
  box("Volume", glm::vec3(0, 0, 6), glm::vec3(1), true);
  SceneObject& root = box("Root", glm::vec3(0, 30, 0));
  body(root, true);
  box("Arm", glm::vec3(-3, 0, 14), glm::vec3(1), false, &root.transform());  // a child of a body's compound

  struct Case {
    glm::vec3 origin;
    float radius;
    std::int32_t mask;
    QueryTriggers triggers;
    const char* expected;
    float distance;  // how far the centre moved
  };
  // The distance is how far the centre travels, so a head-on hit is the near face less the radius:
  // Volume 5.5 - 0.5, Ahead 19.5 - 0.2, Arm 13.5 - 0.5. Beside starts at x = 0.3, so a radius of
  // 0.2 passes it and 0.5 catches its edge: the centre stops sqrt(0.25 - 0.09) = 0.4 before z =
  // 9.5, at 9.1.
  const Case cases[] = {
      {glm::vec3(0), 0.5f, Layers::kDefaultRaycastLayers, QueryTriggers::Ignore, "Beside", 9.1f},
      {glm::vec3(0), 0.5f, Layers::kDefaultRaycastLayers, QueryTriggers::Collide, "Volume", 5.0f},
      {glm::vec3(0), 0.2f, Layers::kDefaultRaycastLayers, QueryTriggers::Ignore, "none", 0.0f},
      {glm::vec3(0), 0.2f, Layers::kAllLayers, QueryTriggers::Ignore, "Ahead", 19.3f},
      {glm::vec3(-3, 0, 0), 0.5f, Layers::kDefaultRaycastLayers, QueryTriggers::Ignore, "Arm", 13.0f},
  };
  for (const Case& c : cases) {
    // The direction's length of 3 must not scale the distances.
    const auto hit =
        world().sphereCast(c.origin, c.radius, glm::vec3(0, 0, 3), PhysicsWorld::kUnlimited, c.mask, c.triggers);
    EXPECT_EQ(hit ? hit->sceneObject()->name() : "none", c.expected) << "radius " << c.radius << " mask " << c.mask;
    if (hit) {
      // Bullet rounds a box's edges by its collision margin: a glancing touch comes a little late.
      EXPECT_NEAR(hit->distance, c.distance, 0.03f) << c.expected;
    }
  }
  const auto hit = world().sphereCast(glm::vec3(0), 0.5f, glm::vec3(0, 0, 1), 20.0f, Layers::kDefaultRaycastLayers,
                                      QueryTriggers::Ignore);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.x, 0.3f, 0.03f);  // the box's near edge, where the sphere touched
  EXPECT_NEAR(hit->point.z, 9.5f, 0.03f);
  // A limit of 9.0 ends just short of the 9.1 that the centre needs to touch Beside.
  EXPECT_FALSE(world().sphereCast(glm::vec3(0), 0.5f, glm::vec3(0, 0, 1), 9.0f, Layers::kDefaultRaycastLayers,
                                  QueryTriggers::Ignore));
  // A zero direction gives no path to follow, and the cast answers with no hit.
  EXPECT_FALSE(world().sphereCast(glm::vec3(0), 0.5f, glm::vec3(0)));
}

// Keeps the order of the list, so comparing the names also checks the order in which a query
// returns its colliders.
std::vector<std::string> names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> out;
  for (const Collider* c : colliders) out.push_back(c->name());
  return out;
}

TEST_F(QueryTest, AColliderMovedThroughItsParentIsFoundAtItsNewPlace) {
  SceneObject& holder = engine.createObject("Holder");
  box("Held", glm::vec3(0, 0, 0), glm::vec3(1), false, &holder.transform());
  engine.step();
  // Only the parent moves. The box's own local transform is unchanged, so the world has to follow
  // changes further up the hierarchy.
  holder.transform().setPosition(glm::vec3(30, 0, 0));
  EXPECT_TRUE(world().overlapSphere(glm::vec3(0), 0.5f).empty());
  EXPECT_EQ(world().overlapSphere(glm::vec3(30, 0, 0), 0.5f).size(), 1u);
  holder.transform().setEulerAngles(glm::vec3(0, 90, 0));  // turned: moves it no further
  holder.transform().setLocalScale(glm::vec3(4));          // scaled: its box grows
  // Scaled by 4, the box reaches 2 from its centre, to x = 32. At its old size it would end at
  // 30.5 and the small sphere at 31.8 would miss it.
  EXPECT_EQ(world().overlapSphere(glm::vec3(31.8f, 0, 0), 0.1f).size(), 1u);
}

TEST_F(QueryTest, OverlapSphereListsTouchingCollidersInCreationOrder) {
  box("First", glm::vec3(4, 0, 0));               // 3.5 from the centre
  box("Second", glm::vec3(1, 0, 0)).setLayer(8);  // nearest
  box("Outside", glm::vec3(0, 0, 6));
  SceneObject& capsule = engine.createObject("Third");
  capsule.transform().setPosition(glm::vec3(0, 0, -4.4f));  // its surface 3.9 away
  capsule.addComponent<CapsuleCollider>([](CapsuleCollider& c) { c.setDirection(CapsuleCollider::XAxis); });
  box("Volume", glm::vec3(-2, 0, 0), glm::vec3(1), true);

  // Second is nearer than First but was made later, so this order is creation order and not
  // distance. Outside starts at 5.5, beyond the radius.
  EXPECT_EQ(names(world().overlapSphere(glm::vec3(0), 4.0f)),
            (std::vector<std::string>{"First", "Second", "Third", "Volume"}));
  EXPECT_EQ(names(world().overlapSphere(glm::vec3(0), 4.0f, Layers::maskOf(8))), (std::vector<std::string>{"Second"}));
  EXPECT_EQ(names(world().overlapSphere(glm::vec3(0), 4.0f, Layers::kAllLayers, QueryTriggers::Ignore)),
            (std::vector<std::string>{"First", "Second", "Third"}));
  // Below First's 3.5 and the capsule's 3.9, so both drop out, while Second at 0.5 and Volume at
  // 1.5 stay.
  EXPECT_EQ(names(world().overlapSphere(glm::vec3(0), 3.4f)), (std::vector<std::string>{"Second", "Volume"}));
}

TEST_F(QueryTest, OverlapSphereFindsEachColliderOfABodySeparately) {
  SceneObject& root = box("Root", glm::vec3(0));
  body(root, true);
  SceneObject& arm = box("Arm", glm::vec3(3, 0, 0));
  arm.transform().setParent(&root.transform());
  // Root ends at x = 0.5 and Arm starts at 2.5, so a sphere of radius 1 around either one cannot
  // reach the other. The body holds both, and the query must still name the right collider.
  EXPECT_EQ(names(world().overlapSphere(glm::vec3(0), 1.0f)), (std::vector<std::string>{"Root"}));
  EXPECT_EQ(names(world().overlapSphere(glm::vec3(3, 0, 0), 1.0f)), (std::vector<std::string>{"Arm"}));

  // Moving the root carries the arm along to (3, 10, 0) and must leave nothing behind at its old
  // place.
  root.transform().setPosition(glm::vec3(0, 10, 0));
  steps(1);
  EXPECT_EQ(names(world().overlapSphere(glm::vec3(3, 10, 0), 1.0f)), (std::vector<std::string>{"Arm"}));
  EXPECT_TRUE(world().overlapSphere(glm::vec3(3, 0, 0), 1.0f).empty());
}

TEST_F(QueryTest, ScaledObjectsScaleTheirShapes) {
  SceneObject& wide = box("Wide", glm::vec3(0, 0, 10));
  // The depth becomes 4, which brings the near face from 9.5 to 10 - 2 = 8.
  wide.transform().setLocalScale(glm::vec3(1, 1, 4));
  const auto hit = world().raycast(glm::vec3(0), glm::vec3(0, 0, 1));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 8.0f, 1e-3f);
  EXPECT_NEAR(wide.getComponent<BoxCollider>()->bounds().size.z, 4.0f, 1e-3f);
}

TEST_F(QueryTest, LayersHaveNamesAndUnknownNamesGiveMinusOne) {
  EXPECT_EQ(Layers::layerFromName("Default"), 0);
  EXPECT_EQ(Layers::layerFromName("Ignore Raycast"), 2);
  EXPECT_EQ(Layers::layerFromName("ShipsLayer"), 8);
  EXPECT_EQ(Layers::layerFromName("ShipsLayer_Hunter"), 9);
  // Names match exactly, case included.
  EXPECT_EQ(Layers::layerFromName("shipslayer"), -1);
  EXPECT_EQ(Layers::layerFromName(""), -1);
  EXPECT_EQ(Layers::layerToName(4), "Water");
  EXPECT_EQ(Layers::layerToName(40), "");
  EXPECT_TRUE(Layers::setLayerName(20, "Boats"));
  EXPECT_EQ(Layers::layerFromName("Boats"), 20);
  // A name belongs to one layer at a time, and layer 20 holds this one.
  EXPECT_FALSE(Layers::setLayerName(21, "Boats"));
  // Layers run from 0 to 31, one for each bit of a mask.
  EXPECT_FALSE(Layers::setLayerName(32, "Nowhere"));
  // An unknown name adds no bit.
  EXPECT_EQ(Layers::mask({"Default", "Boats", "Missing"}), (1 << 0) | (1 << 20));
  // The names are static and outlive this test, so the one given to layer 20 is taken away again.
  EXPECT_TRUE(Layers::setLayerName(20, ""));
}

TEST(ShapeMathTest, AShapeKindWithoutItsMathsFailsLoudly) {
  ColliderShape unknown;
  unknown.kind = static_cast<ColliderShape::Kind>(7);
  glm::vec3 centre;
  // A hull is a valid Bullet shape, but signedDistance has no case for it. Its answer is then so
  // large that no query radius reaches it.
  btConvexHullShape hull;
  const btTransform pose = btTransform::getIdentity();
  // Debug builds stop on the assertion; release builds log and give a result no query finds.
  EXPECT_DEBUG_DEATH(
      {
        LogCapture log;
        EXPECT_NE(makeBulletShape(unknown, glm::vec3(1), centre), nullptr);
        EXPECT_TRUE(log.containsError("makeBulletShape: shape kind 7 has no case here"));
        EXPECT_GT(signedDistance(hull, pose, glm::vec3(0)), 1e20f);
        EXPECT_TRUE(log.containsError("signedDistance: shape kind"));
      },
      "shape maths");
}

}  // namespace
