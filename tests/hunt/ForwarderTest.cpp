/*
 * Checks that registering a callback on a collider puts a forwarder component on its object, and
 * that events reaching the forwarder run the matching callback. Two tests call the forwarder's
 * handlers directly, so no physics takes part; the other two run frames and let the physics
 * produce the event. The callbacks write to the shared calls list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hunt/KvCollision.h"
#include "hunt/KvTrigger.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using Kelvo::KvCollision;
using Kelvo::KvTrigger;

namespace {

class ForwarderTest : public ::testing::Test {
 protected:
  // Leaves the sphere's size and trigger flag at their defaults. The engine owns the returned
  // object.
  gm::SceneObject& withSphere(const char* name, glm::vec3 position) {
    gm::SceneObject& o = engine.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<gm::SphereCollider>();
    return o;
  }
  std::vector<std::string> calls;  // outlives the engine
  gm::Engine engine;
};

TEST_F(ForwarderTest, ALaterRegistrationReplacesTheCallbackOfItsField) {
  gm::SceneObject& hitbox = withSphere("hitbox", {});
  gm::SceneObject& other = withSphere("other", {5, 0, 0});
  gm::Collider& col = *hitbox.getComponent<gm::Collider>();
  KvTrigger::OnTriggerEnter(col, [this](gm::Collider&) { calls.push_back("first"); });
  KvTrigger::OnTriggerEnter(col, [this](gm::Collider& c) { calls.push_back("second:" + c.name()); });
  // Both registrations must share one forwarder; with a forwarder for each, the first callback
  // would still be reachable.
  ASSERT_EQ(hitbox.getComponents<Kelvo::UJTrigger>().size(), 1u);
  Kelvo::UJTrigger& forwarder = *hitbox.getComponent<Kelvo::UJTrigger>();
  EXPECT_EQ(forwarder.hideFlags, Kelvo::HideFlags::HideInInspector);
  gm::Collider& otherCol = *other.getComponent<gm::Collider>();
  forwarder.onTriggerEnter(otherCol);
  forwarder.onTriggerStay(otherCol);  // enter only: ignored
  forwarder.onTriggerExit(otherCol);
  // Only the enter field was filled, and the later callback holds it: "second:" plus the name of
  // the object passed in.
  EXPECT_EQ(calls, std::vector<std::string>{"second:other"});
}

TEST_F(ForwarderTest, EachFieldOfTheCollisionForwarderCallsItsOwnCallback) {
  gm::SceneObject& wall = withSphere("wall", {});
  gm::Collider& col = *wall.getComponent<gm::Collider>();
  // Enter stays without a callback, so onContactBegin below must do nothing and add no word.
  KvCollision::OnCollisionStay(col, [this](const gm::Contact&) { calls.push_back("stay"); });
  KvCollision::OnCollisionExit(col, [this](const gm::Contact&) { calls.push_back("exit"); });
  Kelvo::UJCollision& forwarder = *wall.getComponent<Kelvo::UJCollision>();
  EXPECT_EQ(wall.getComponents<Kelvo::UJCollision>().size(), 1u);
  // An empty contact is enough here, because both callbacks ignore their argument.
  const gm::Contact contact;
  forwarder.onContactBegin(contact);
  forwarder.onContactStay(contact);
  forwarder.onContactEnd(contact);
  EXPECT_EQ(calls, (std::vector<std::string>{"stay", "exit"}));
}

TEST_F(ForwarderTest, TheEngineDeliversTriggerEntriesThroughTheForwarder) {
  gm::SceneObject& volume = engine.createObject("volume");
  gm::BoxCollider& box = volume.addComponent<gm::BoxCollider>();
  box.setSize({4, 4, 4});
  box.setIsTrigger(true);
  KvTrigger::OnTriggerEnter(box, [this](gm::Collider& c) { calls.push_back(c.name()); });
  gm::SceneObject& ball = withSphere("ball", {0, 0, 0});
  // Without gravity the ball stays in the volume, so five frames must give one entry, not one a
  // frame.
  ball.addComponent<gm::Rigidbody>().setUseGravity(false);
  engine.runFrames(5);
  EXPECT_EQ(calls, std::vector<std::string>{"ball"});
}

TEST_F(ForwarderTest, TheEngineDeliversContactsThroughTheForwarder) {
  gm::SceneObject& floor = engine.createObject("floor");
  floor.addComponent<gm::BoxCollider>().setSize({20, 1, 20});
  // The floor is 1 thick and its top lies at y = 0.5, so the ball's centre starts 0.7 above it and
  // falls on to it.
  gm::SceneObject& ball = withSphere("ball", {0, 1.2f, 0});
  ball.addComponent<gm::Rigidbody>();
  KvCollision::OnCollisionEnter(*ball.getComponent<gm::SphereCollider>(), [this](const gm::Contact& c) {
    // A contact may come without an object; the "?" then fails the comparison below instead of
    // dereferencing null.
    calls.push_back(c.sceneObject ? c.sceneObject->name() : "?");
  });
  engine.runFrames(60);
  // A bounce can add further entries, so only the first is compared. The assert comes before
  // front(), which is undefined on an empty vector.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "floor");
}

}  // namespace
