/*
 * Shared base for the physics tests: an engine that runs only the physics world, short helpers
 * that build boxes and bodies, and a behaviour that records reports. A test builds its scene,
 * attaches logs with log(), advances time with steps() and then reads the logs. Helpers return
 * references to what they created, and the engine member is new for each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace gm::testing {

// Writes every contact and trigger report as "kind:other" (other is "?" once destroyed).
class ReportLog : public Behaviour {
 public:
  std::vector<std::string> reports;
  // Whole records are kept so that a test can look at points and normals after the step.
  std::vector<Contact> begins;

  void onContactBegin(const Contact& c) override {
    begins.push_back(c);
    note("begin", c);
  }
  void onContactStay(const Contact& c) override { note("stay", c); }
  void onContactEnd(const Contact& c) override { note("end", c); }
  void onTriggerEnter(Collider& other) override { reports.push_back("enter:" + other.name()); }
  void onTriggerStay(Collider& other) override { reports.push_back("inside:" + other.name()); }
  void onTriggerExit(Collider& other) override { reports.push_back("exit:" + other.name()); }

  int count(const std::string& report) const {
    int n = 0;
    for (const auto& r : reports) n += r == report ? 1 : 0;
    return n;
  }
  // The reports without repeated stays, e.g. {"begin:a", "end:a"}.
  std::vector<std::string> changes() const {
    std::vector<std::string> out;
    for (const auto& r : reports) {
      // rfind with position 0 can match only at the start, which makes this a prefix test.
      if (r.rfind("stay:", 0) == 0 || r.rfind("inside:", 0) == 0) continue;
      out.push_back(r);
    }
    return out;
  }

 private:
  void note(const char* kind, const Contact& c) {
    // Null once the other object has been destroyed, which is written as "?".
    SceneObject* other = c.sceneObject.get();
    reports.push_back(std::string(kind) + ":" + (other != nullptr ? other->name() : "?"));
  }
};

// A headless engine with only the physics world, and helpers to build small scenes.
class PhysicsFixture : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the engine exists although it is declared
  // last.
  PhysicsFixture() { engine.addSystem<PhysicsWorld>(engine); }

  PhysicsWorld& world() { return engine.system<PhysicsWorld>(); }

  SceneObject& box(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f),
                   bool trigger = false, Transform* parent = nullptr) {
    SceneObject& o = engine.createObject(name, parent);
    // Set after the object has its parent, and given in world space even for a child.
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>([&](BoxCollider& b) {
      b.setSize(size);
      b.setIsTrigger(trigger);
    });
    return o;
  }
  // One unit thick and centred at -0.5, so its top is at y = 0.
  SceneObject& ground() { return box("Ground", glm::vec3(0, -0.5f, 0), glm::vec3(40, 1, 40)); }

  Rigidbody& body(SceneObject& o, bool kinematic = false) {
    return o.addComponent<Rigidbody>([&](Rigidbody& r) { r.setIsKinematic(kinematic); });
  }
  ReportLog& log(SceneObject& o) { return o.addComponent<ReportLog>(); }

  // Frames of 1/60 s until this many physics steps of 0.02 s have run.
  void steps(int count) {
    // The small margin keeps rounding in the summed frame times from adding a frame: 10 steps are
    // 0.2 s, exactly 12 frames. Counts that do not fill whole frames run to the end of the frame
    // that passes the target, so 1 step takes 2 frames.
    const double target = engine.time().scaledTime + count * 0.02 - 1e-6;
    while (engine.time().scaledTime < target) engine.step();
  }

  Engine engine{EngineConfig{.installRuntimeSystems = false}};
};

}  // namespace gm::testing
