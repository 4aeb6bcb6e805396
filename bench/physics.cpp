// Physics queries through the runtime beside the same queries on a bare Bullet
// world built in the same run, a physics step with 100 bodies, and 50 agents
// that sense their surroundings every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Layers.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace gm;

constexpr int kColliders = 1000;
constexpr int kQueries = 256;
constexpr float kArea = 200.0f;     // colliders lie in a square this wide
constexpr float kRayLength = 100.0f;
constexpr float kSenseRadius = 15.0f;

struct Query {
  glm::vec3 origin;
  glm::vec3 direction;
};

struct Layout {
  std::vector<glm::vec3> boxes;
  std::vector<Query> queries;
};

const Layout& layout() {
  static const Layout made = [] {
    Layout l;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-kArea / 2, kArea / 2);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    for (int i = 0; i < kColliders; ++i) l.boxes.emplace_back(across(random), 0.5f, across(random));
    for (int i = 0; i < kQueries; ++i) {
      const float a = angle(random);
      l.queries.push_back({glm::vec3(across(random), 0.5f, across(random)), glm::vec3(std::sin(a), 0, std::cos(a))});
    }
    return l;
  }();
  return made;
}

// The runtime side: an engine whose scene holds the layout's boxes.
struct RuntimeScene {
  Engine engine;
  PhysicsWorld& world;

  RuntimeScene() : world(engine.system<PhysicsWorld>()) {
    for (const glm::vec3& p : layout().boxes) {
      SceneObject& o = engine.createObject("Box");
      o.transform().setPosition(p);
      o.addComponent<BoxCollider>();
    }
    engine.step();
  }
};

// The same boxes in a bare Bullet collision world.
struct RawScene {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  btBoxShape shape{btVector3(0.5f, 0.5f, 0.5f)};
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  RawScene() {
    for (const glm::vec3& p : layout().boxes) {
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(&shape);
      object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      world.addCollisionObject(object.get());
      objects.push_back(std::move(object));
    }
    world.updateAabbs();
  }
  ~RawScene() {
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }
};

btVector3 bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

void RaycastRuntime(benchmark::State& state) {
  RuntimeScene scene;
  std::size_t i = 0;
  int hits = 0;
  for (auto _ : state) {
    const Query& q = layout().queries[i++ % kQueries];
    const auto hit = Physics::raycast(q.origin, q.direction, kRayLength, Layers::kAllLayers);  // as game code calls it
    hits += hit ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit rate"] = benchmark::Counter(hits / static_cast<double>(state.iterations()));
}
BENCHMARK(RaycastRuntime);

void RaycastRawBullet(benchmark::State& state) {
  RawScene scene;
  std::size_t i = 0;
  int hits = 0;
  for (auto _ : state) {
    const Query& q = layout().queries[i++ % kQueries];
    const btVector3 from = bt(q.origin);
    const btVector3 to = bt(q.origin + q.direction * kRayLength);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    scene.world.rayTest(from, to, callback);
    hits += callback.hasHit() ? 1 : 0;
    benchmark::DoNotOptimize(callback.m_hitPointWorld);
  }
  state.counters["hit rate"] = benchmark::Counter(hits / static_cast<double>(state.iterations()));
}
BENCHMARK(RaycastRawBullet);

void OverlapSphereRuntime(benchmark::State& state) {
  RuntimeScene scene;
  std::size_t i = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    const Query& q = layout().queries[i++ % kQueries];
    const auto colliders = Physics::overlapSphere(q.origin, kSenseRadius);
    found += colliders.size();
    benchmark::DoNotOptimize(colliders.data());
  }
  state.counters["found"] = benchmark::Counter(found / static_cast<double>(state.iterations()));
}
BENCHMARK(OverlapSphereRuntime);

// Bullet's own overlap query: a sphere object tested against the world.
struct TouchedObjects final : btCollisionWorld::ContactResultCallback {
  std::vector<const btCollisionObject*> objects;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports near misses within its contact margin; keep only touches.
    if (point.getDistance() > 0.0f) return 0;
    const btCollisionObject* other = b->getCollisionObject();
    if (objects.empty() || objects.back() != other) objects.push_back(other);
    return 0;
  }
};

void OverlapSphereRawBullet(benchmark::State& state) {
  RawScene scene;
  btSphereShape sphere(kSenseRadius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  std::size_t i = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    const Query& q = layout().queries[i++ % kQueries];
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(q.origin)));
    TouchedObjects touched;
    scene.world.contactTest(&probe, touched);
    found += touched.objects.size();
    benchmark::DoNotOptimize(touched.objects.data());
  }
  state.counters["found"] = benchmark::Counter(found / static_cast<double>(state.iterations()));
}
BENCHMARK(OverlapSphereRawBullet);

// Counts reports so the step's dispatch has somewhere to go.
class ContactCounter : public Behaviour {
 public:
  int reports = 0;
  void onContactBegin(const Contact&) override { ++reports; }
  void onContactStay(const Contact&) override { ++reports; }
};

void PhysicsStep100Bodies(benchmark::State& state) {
  Engine engine;
  PhysicsWorld& world = engine.system<PhysicsWorld>();
  SceneObject& ground = engine.createObject("Ground");
  ground.transform().setPosition(glm::vec3(0, -0.5f, 0));
  ground.addComponent<BoxCollider>([](BoxCollider& b) { b.setSize(glm::vec3(100, 1, 100)); });
  for (int i = 0; i < 100; ++i) {
    SceneObject& o = engine.createObject("Crate");
    o.transform().setPosition(glm::vec3((i % 10) * 3.0f - 15.0f, 0.5f + (i / 10) % 3, (i / 10) * 3.0f - 15.0f));
    o.addComponent<BoxCollider>();
    o.addComponent<Rigidbody>();
    o.addComponent<ContactCounter>();
  }
  for (int i = 0; i < 100; ++i) world.physicsStep(engine, 0.02f);  // let them settle
  for (auto _ : state) world.physicsStep(engine, 0.02f);
}
BENCHMARK(PhysicsStep100Bodies);

// What an AI animal asks each frame: who is near, and what is ahead and below.
class Sensing : public Behaviour {
 public:
  int seen = 0;
  void onFrame() override {
    const glm::vec3 p = transform().position();
    PhysicsWorld& world = PhysicsWorld::current();
    seen += static_cast<int>(world.overlapSphere(p, kSenseRadius).size());
    seen += world.raycast(p + glm::vec3(0, 1, 0), transform().forward(), 6.0f) ? 1 : 0;
    seen += world.raycast(p + glm::vec3(0, 0.45f, 0), glm::vec3(0, -1, 0), 2.5f) ? 1 : 0;
  }
};

void FiftyAgentsSensingPerFrame(benchmark::State& state) {
  RuntimeScene scene;
  std::mt19937 random(11);
  std::uniform_real_distribution<float> across(-kArea / 2, kArea / 2);
  for (int i = 0; i < 50; ++i) {
    SceneObject& o = scene.engine.createObject("Animal");
    o.transform().setPosition(glm::vec3(across(random), 0, across(random)));
    NavAgent& agent = o.addComponent<NavAgent>();
    agent.setDestination(glm::vec3(across(random), 0, across(random)));
    o.addComponent<Sensing>();
  }
  for (auto _ : state) scene.engine.step();
}
BENCHMARK(FiftyAgentsSensingPerFrame);

}  // namespace

BENCHMARK_MAIN();
