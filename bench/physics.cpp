// Physics queries through the runtime beside the same queries on a bare Bullet
// world built in the same run, a physics step with 100 bodies, and 50 agents
// that sense their surroundings every frame.
#include <benchmark/benchmark.h>

#include <algorithm>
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

// Builds one set of boxes and queries, puts it into a gm engine and into plain Bullet, and times
// the same operations on both so that their figures can be set side by side. The boxes are added
// in the same order on both sides, which lets creation order serve as the common order of results.
// The overlap and step runs also check what they computed and end in an error when it is not as
// expected, since a time for different work would mean nothing. The last run times whole engine
// frames and has no raw counterpart.
constexpr int kColliders = 1000;
constexpr int kQueries = 256;
constexpr float kArea = 200.0f;  // colliders lie in a square this wide
constexpr float kRayLength = 100.0f;
// With 1000 boxes on 200 x 200 units there are 0.025 per square unit, so a circle of this radius
// (about 707 square units) covers some 18 box centres, fewer near the edges of the square.
constexpr float kSenseRadius = 15.0f;

struct Query {
  glm::vec3 origin;
  glm::vec3 direction;
};

struct Layout {
  std::vector<glm::vec3> boxes;
  std::vector<Query> queries;
};

// Built on the first call and shared from then on, so both sides of a comparison see identical
// data within a process. The seed is fixed, but the standard leaves the distributions' algorithm
// and the order of the arguments' evaluation open, so another toolchain may give another layout.
const Layout& layout() {
  static const Layout made = [] {
    Layout l;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-kArea / 2, kArea / 2);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    // All centres are at height 0.5, the same height as the ray origins, so a horizontal ray meets
    // unit boxes at mid-height and whether it hits depends on x and z alone.
    for (int i = 0; i < kColliders; ++i) l.boxes.emplace_back(across(random), 0.5f, across(random));
    for (int i = 0; i < kQueries; ++i) {
      // Sine and cosine of one angle make a unit vector, so multiplying it by kRayLength gives a
      // segment exactly that long.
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
  // Refers into the engine, so it must stay declared after it: members are initialised in order of
  // declaration.
  PhysicsWorld& world;

  RuntimeScene() : world(engine.system<PhysicsWorld>()) {
    for (const glm::vec3& p : layout().boxes) {
      SceneObject& o = engine.createObject("Box");
      o.transform().setPosition(p);
      o.addComponent<BoxCollider>();
    }
    // One frame before any query, so that what the engine does on its first frame stays out of the
    // timings.
    engine.step();
  }
};

// The same boxes in a bare Bullet collision world.
struct RawScene {
  // The world keeps pointers to the configuration, dispatcher and broadphase, so they are declared
  // first and destroyed last.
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
      // Taken before the push, so the first box gets 0 and the index is also its place in
      // layout().boxes. The overlap code sorts by it and rawOverlap() looks positions up with it.
      object->setUserIndex(static_cast<int>(objects.size()));  // creation order
      world.addCollisionObject(object.get());
      objects.push_back(std::move(object));
    }
    world.updateAabbs();
  }
  // The objects are declared after the world and so are freed before it. They must leave it here,
  // or its destructor would reach into freed memory.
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
    // Walks the queries in turn and wraps round: iteration 256 uses query 0 again.
    const Query& q = layout().queries[i++ % kQueries];
    const auto hit = Physics::raycast(q.origin, q.direction, kRayLength, Layers::kAllLayers);  // as game code calls it
    hits += hit ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  // The share of rays that hit something, for example 0.75 for 192 hits in 256 rays. Nothing in
  // the code compares it with the raw run's rate; a reader should, before comparing the times.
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
    // Bullet takes the two end points instead of a direction and length. The conversion is inside
    // the loop and so is part of the raw figure.
    const btVector3 to = bt(q.origin + q.direction * kRayLength);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    scene.world.rayTest(from, to, callback);
    hits += callback.hasHit() ? 1 : 0;
    benchmark::DoNotOptimize(callback.m_hitPointWorld);
  }
  state.counters["hit rate"] = benchmark::Counter(hits / static_cast<double>(state.iterations()));
}
BENCHMARK(RaycastRawBullet);

float distanceToBox(const btCollisionObject& object, const btVector3& point);
std::vector<glm::vec3> rawOverlap(RawScene& raw, const glm::vec3& centre);

// Both sides must find the same boxes in the same order for every query, or the figures compare nothing.
bool sameOverlapsAsRaw() {
  // The Physics calls below name no engine, so the caller must have its RuntimeScene alive before
  // it asks.
  RawScene raw;
  std::vector<Collider*> found;
  for (const Query& q : layout().queries) {
    Physics::overlapSphere(q.origin, kSenseRadius, found);
    const std::vector<glm::vec3> expected = rawOverlap(raw, q.origin);
    // Checked first, so that expected[k] below stays in range.
    if (found.size() != expected.size()) return false;
    for (std::size_t k = 0; k < found.size(); ++k) {
      // Exact comparison is right here, as both sides carry the layout's own floats. Comparing
      // place by place checks the order too.
      if (glm::any(glm::notEqual(found[k]->transform().position(), expected[k]))) return false;
    }
  }
  return true;
}

void OverlapSphereRuntime(benchmark::State& state) {
  RuntimeScene scene;
  if (!sameOverlapsAsRaw()) {
    state.SkipWithError("the runtime's overlaps differ from raw Bullet's");
    return;
  }
  std::size_t i = 0;
  std::size_t found = 0;
  std::vector<Collider*> colliders;  // as a frame's sensing reuses its list
  for (auto _ : state) {
    const Query& q = layout().queries[i++ % kQueries];
    // The list is replaced on each call, not added to; otherwise sameOverlapsAsRaw(), which also
    // reuses one list, would find the wrong sizes.
    Physics::overlapSphere(q.origin, kSenseRadius, colliders);
    found += colliders.size();
    benchmark::DoNotOptimize(colliders.data());
  }
  state.counters["found"] = benchmark::Counter(found / static_cast<double>(state.iterations()));
}
BENCHMARK(OverlapSphereRuntime);

// The same work on the bare world: the broadphase's candidates, the exact
// distance from the centre to each box, the touching ones in creation order.
struct Candidates final : btBroadphaseAabbCallback {
  // Must be set before the broadphase test, because process() writes through it without a check.
  std::vector<const btCollisionObject*>* objects = nullptr;
  bool process(const btBroadphaseProxy* proxy) override {
    objects->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// Signed distance from the point to the box's surface, worked out in the box's own frame. For half
// extents of 0.5, a local point (3.5, 0, 4.5) gives q = (3, -0.5, 4) and distance 5. Inside, at
// (0.2, 0, 0), the first term is 0 and the second gives -0.3, so a centre within a box counts as
// touching. The shape must be a btBoxShape, as the cast is unchecked.
float distanceToBox(const btCollisionObject& object, const btVector3& point) {
  const auto& box = static_cast<const btBoxShape&>(*object.getCollisionShape());
  const btVector3 local = object.getWorldTransform().invXform(point);
  const btVector3 half = box.getHalfExtentsWithMargin();
  const glm::vec3 q(std::abs(local.x()) - half.x(), std::abs(local.y()) - half.y(), std::abs(local.z()) - half.z());
  return glm::length(glm::max(q, glm::vec3(0.0f))) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
}

std::vector<glm::vec3> rawOverlap(RawScene& raw, const glm::vec3& centre) {
  std::vector<const btCollisionObject*> candidates;
  Candidates collect;
  collect.objects = &candidates;
  const btVector3 reach(kSenseRadius, kSenseRadius, kSenseRadius);
  // The broadphase tests a cube round the sphere, so its corners bring in boxes that are too far
  // away. One offset by (14, 0, 14) overlaps the cube, but its surface is about 19.1 away and the
  // distance test drops it.
  raw.world.getBroadphase()->aabbTest(bt(centre) - reach, bt(centre) + reach, collect);
  std::vector<const btCollisionObject*> touching;
  for (const btCollisionObject* object : candidates) {
    if (distanceToBox(*object, bt(centre)) <= kSenseRadius) touching.push_back(object);
  }
  std::sort(touching.begin(), touching.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
    return a->getUserIndex() < b->getUserIndex();
  });
  std::vector<glm::vec3> positions;
  for (const btCollisionObject* object : touching)
    positions.push_back(layout().boxes[static_cast<std::size_t>(object->getUserIndex())]);
  return positions;
}

// Repeats the steps of rawOverlap() instead of calling it, because that function makes new vectors
// and looks up positions on each call. A change to the query in one must be made in the other, or
// the check no longer vouches for what is timed here.
void OverlapSphereRawBullet(benchmark::State& state) {
  RawScene scene;
  std::vector<const btCollisionObject*> candidates;
  std::vector<const btCollisionObject*> touching;
  Candidates collect;
  collect.objects = &candidates;
  std::size_t i = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    const Query& q = layout().queries[i++ % kQueries];
    const btVector3 centre = bt(q.origin);
    const btVector3 reach(kSenseRadius, kSenseRadius, kSenseRadius);
    // Clearing keeps the capacity, so later queries seldom allocate, as in the runtime's run.
    candidates.clear();
    touching.clear();
    scene.world.getBroadphase()->aabbTest(centre - reach, centre + reach, collect);
    for (const btCollisionObject* object : candidates) {
      if (distanceToBox(*object, centre) <= kSenseRadius) touching.push_back(object);
    }
    std::sort(touching.begin(), touching.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
      return a->getUserIndex() < b->getUserIndex();
    });
    found += touching.size();
    benchmark::DoNotOptimize(touching.data());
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

constexpr int kBodies = 100;
constexpr int kSettleSteps = 300;  // six seconds: every crate is at rest and asleep
// Ten crates to a row, 3 units apart, with the row also choosing one of three drop heights. Crate
// 47 is column 7 of row 4 and starts at (6, 1.5, -3). No crate starts above another, so each falls
// to the ground on its own.
glm::vec3 cratePosition(int i) {
  return glm::vec3((i % 10) * 3.0f - 15.0f, 0.5f + static_cast<float>((i / 10) % 3), (i / 10) * 3.0f - 15.0f);
}

void PhysicsStep100Bodies(benchmark::State& state) {
  Engine engine;
  PhysicsWorld& world = engine.system<PhysicsWorld>();
  SceneObject& ground = engine.createObject("Ground");
  ground.transform().setPosition(glm::vec3(0, -0.5f, 0));
  // One unit thick and centred at -0.5, so its top is at height 0, where a crate centred at 0.5
  // rests. It gets no Rigidbody.
  ground.addComponent<BoxCollider>([](BoxCollider& b) { b.setSize(glm::vec3(100, 1, 100)); });
  std::vector<ContactCounter*> counters;
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < kBodies; ++i) {
    SceneObject& o = engine.createObject("Crate");
    o.transform().setPosition(cratePosition(i));
    o.addComponent<BoxCollider>();
    bodies.push_back(&o.addComponent<Rigidbody>());
    counters.push_back(&o.addComponent<ContactCounter>());
  }
  // Steps the physics world directly, here and in the timed loop, so the rest of an engine frame
  // is not in the figure.
  for (int i = 0; i < kSettleSteps; ++i) world.physicsStep(engine, 0.02f);
  int reports = 0;
  // Subtracting the counts now and adding them after the loop leaves only the timed steps'
  // reports: a crate at 298 before and 308 after adds 10.
  for (ContactCounter* c : counters) reports -= c->reports;
  for (auto _ : state) world.physicsStep(engine, 0.02f);
  for (ContactCounter* c : counters) reports += c->reports;
  state.counters["reports/step"] = benchmark::Counter(reports / static_cast<double>(state.iterations()));
  const auto asleep = std::count_if(bodies.begin(), bodies.end(), [](Rigidbody* b) { return b->isSleeping(); });
  state.counters["asleep"] = static_cast<double>(asleep);
  // The raw world's result: every crate asleep on the ground and one stay each per step.
  if (asleep != kBodies || reports != kBodies * static_cast<int>(state.iterations())) {
    state.SkipWithError("the crates do not rest as in the raw world");
  }
}
BENCHMARK(PhysicsStep100Bodies)->Unit(benchmark::kMicrosecond);

// A receiver of stay reports on the bare world, as the runtime's crates are.
struct RawReceiver {
  virtual ~RawReceiver() = default;
  // Bullet can keep a manifold for a pair that is close but not touching, so one without contact
  // points is not counted. Virtual, so the raw figure also pays for a dynamic call.
  virtual void stay(const btPersistentManifold& manifold) { reports += manifold.getNumContacts() > 0 ? 1 : 0; }
  int reports = 0;
};

// The same ground and crates in a bare Bullet world with its default
// sleeping (goal: the runtime's step within 1.3x of this); each step it also walks the contact manifolds and hands
// every touching pair to its crate's receiver, as the runtime reports stays.
void PhysicsStep100BodiesRawBullet(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity(btVector3(0, -9.81f, 0));
  // The ground as Bullet's own static body: the world puts it to sleep as it is added.
  btBoxShape groundShape(btVector3(50, 0.5f, 50));
  // Mass 0 makes the body static. With no motion state, the position is set on the body itself,
  // before it is added to the world.
  btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, &groundShape));
  ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
  world.addRigidBody(&ground);
  btBoxShape crateShape(btVector3(0.5f, 0.5f, 0.5f));
  btVector3 inertia;
  // For mass 1 and side 1 this gives 1/6 about each axis. Left at zero, the crates could not be
  // turned by contacts.
  crateShape.calculateLocalInertia(1.0f, inertia);
  std::vector<std::unique_ptr<btRigidBody>> crates;
  // Given its full size here because the bodies keep pointers to its elements; growing it later
  // would leave them dangling.
  std::vector<RawReceiver> receivers(kBodies);
  for (int i = 0; i < kBodies; ++i) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &crateShape, inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(cratePosition(i))));
    body->setUserPointer(&receivers[static_cast<std::size_t>(i)]);
    world.addRigidBody(body.get());
    crates.push_back(std::move(body));
  }
  const auto step = [&] {
    // With 0 as the maximum of substeps, Bullet advances by exactly the time given in one step,
    // with no accumulator or interpolation.
    world.stepSimulation(0.02f, 0, 0.02f);
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
      for (const btCollisionObject* side : {manifold->getBody0(), manifold->getBody1()}) {
        // The ground has no user pointer and is passed over, so a crate resting on it makes one
        // report per step, not two.
        if (auto* receiver = static_cast<RawReceiver*>(side->getUserPointer())) receiver->stay(*manifold);
      }
    }
  };
  for (int i = 0; i < kSettleSteps; ++i) step();
  int reports = 0;
  for (const RawReceiver& r : receivers) reports -= r.reports;
  for (auto _ : state) step();
  for (const RawReceiver& r : receivers) reports += r.reports;
  state.counters["reports/step"] = benchmark::Counter(reports / static_cast<double>(state.iterations()));
  // A body that merely wants to sleep still counts as active, so this counts only those Bullet has
  // really put to sleep.
  const auto asleep = std::count_if(crates.begin(), crates.end(), [](const auto& b) { return !b->isActive(); });
  state.counters["asleep"] = static_cast<double>(asleep);
  if (asleep != kBodies || reports != kBodies * static_cast<int>(state.iterations())) {
    state.SkipWithError("the raw crates do not rest");
  }
  // The bodies are freed before the world, which was declared earlier, so they have to be taken
  // out of it first.
  for (auto& body : crates) world.removeRigidBody(body.get());
  world.removeRigidBody(&ground);
}
BENCHMARK(PhysicsStep100BodiesRawBullet)->Unit(benchmark::kMicrosecond);

// What an AI animal asks each frame: who is near, and what is ahead and below.
class Sensing : public Behaviour {
 public:
  int seen = 0;
  void onFrame() override {
    const glm::vec3 p = transform().position();
    PhysicsWorld& world = PhysicsWorld::current();
    // This form returns its list, unlike the one timed above that fills a list the caller keeps,
    // so the cost of making the result is part of the frame.
    seen += static_cast<int>(world.overlapSphere(p, kSenseRadius).size());
    seen += world.raycast(p + glm::vec3(0, 1, 0), transform().forward(), 6.0f) ? 1 : 0;
    // Starts 0.45 above the animal's position and is 2.5 long, so it reaches 2.05 below it.
    seen += world.raycast(p + glm::vec3(0, 0.45f, 0), glm::vec3(0, -1, 0), 2.5f) ? 1 : 0;
  }
};

// The figure is for a whole frame with all 50 agents: their navigation, their three queries each
// and the engine's other work over the 1000 boxes. The separate seed keeps the animals' places
// independent of the layout's.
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
