#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsEntries.h"

namespace gm {
namespace {

// Points farther apart than this are near misses, not touches (world units).
constexpr float kTouchDistance = 0.01f;

const ProxyInfo* infoOf(const btCollisionObject* object) {
  return static_cast<const ProxyInfo*>(object->getUserPointer());
}

bool reportable(const ColliderEntry& a, const ColliderEntry& b) {
  if (a.attached != nullptr && a.attached == b.attached) return false;
  if (a.isTrigger || b.isTrigger) return true;
  return a.attached != nullptr || b.attached != nullptr;
}

glm::vec3 velocityOf(const Ref<Rigidbody>& body) {
  const Rigidbody* b = body.get();
  return b != nullptr ? b->velocity() : glm::vec3(0.0f);
}

}  // namespace

ContactTracker::Side ContactTracker::sideOf(const ColliderEntry& entry) {
  return Side{Ref<Collider>(entry.collider), Ref<SceneObject>(&entry.collider->sceneObject()),
              Ref<Rigidbody>(entry.attached), entry.collider->creationOrder()};
}

void ContactTracker::gatherTouches(btCollisionDispatcher& dispatcher) {
  touches_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const ProxyInfo* info0 = infoOf(manifold->getBody0());
    const ProxyInfo* info1 = infoOf(manifold->getBody1());
    if (info0 == nullptr || info1 == nullptr) continue;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() > kTouchDistance) continue;
      const ColliderEntry* e0 = info0->entryAt(point.m_index0);
      const ColliderEntry* e1 = info1->entryAt(point.m_index1);
      if (e0 == nullptr || e1 == nullptr || e0 == e1 || !reportable(*e0, *e1)) continue;
      // Order each pair by creation so reports come out the same every run.
      const bool swap = e1->collider->creationOrder() < e0->collider->creationOrder();
      const ColliderEntry* a = swap ? e1 : e0;
      const ColliderEntry* b = swap ? e0 : e1;
      Point made;
      made.onA = toGlm(swap ? point.m_positionWorldOnB : point.m_positionWorldOnA);
      made.onB = toGlm(swap ? point.m_positionWorldOnA : point.m_positionWorldOnB);
      made.normalOnB = toGlm(swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
      made.distance = point.getDistance();
      Touch& touch = touches_.try_emplace(Key{a->collider, b->collider}, Touch{a, b, {}}).first->second;
      touch.points.push_back(made);
    }
  }
}

void ContactTracker::collect(btCollisionDispatcher& dispatcher) {
  ++step_;
  gatherTouches(dispatcher);
  for (auto& [key, touch] : touches_) {
    auto found = pairs_.find(key);
    if (found == pairs_.end()) {
      Pair pair{sideOf(*touch.a), sideOf(*touch.b), touch.a->isTrigger || touch.b->isTrigger, nextSerial_++, step_};
      found = pairs_.emplace(key, std::move(pair)).first;
      queued_.push_back(makeEvent(Kind::Begin, key, found->second, std::move(touch.points)));
    } else {
      found->second.stamp = step_;
      queued_.push_back(makeEvent(Kind::Stay, key, found->second, std::move(touch.points)));
    }
  }
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.stamp == step_) {
      ++it;
      continue;
    }
    queued_.push_back(makeEvent(Kind::End, it->first, it->second, {}));
    it = pairs_.erase(it);
  }
  touches_.clear();
}

ContactTracker::Event ContactTracker::makeEvent(Kind kind, const Key& key, const Pair& pair,
                                                std::vector<Point> points) const {
  return Event{kind,   key,        pair.serial, pair.a, pair.b, pair.trigger, std::move(points),
               velocityOf(pair.a.body), velocityOf(pair.b.body)};
}

void ContactTracker::sortEvents(std::vector<Event>& events) {
  std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
    if (x.kind != y.kind) return x.kind < y.kind;
    if (x.a.order != y.a.order) return x.a.order < y.a.order;
    return x.b.order < y.b.order;
  });
}

void ContactTracker::dispatch(Engine& engine) {
  std::vector<Event> events;
  events.swap(queued_);
  sortEvents(events);
  for (const Event& event : events) deliver(event, engine);
}

void ContactTracker::endPairsOf(const Collider& collider, Engine& engine) {
  std::vector<Event> ended;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.a != &collider && it->first.b != &collider) {
      ++it;
      continue;
    }
    ended.push_back(makeEvent(Kind::End, it->first, it->second, {}));
    it = pairs_.erase(it);
  }
  sortEvents(ended);
  for (const Event& event : ended) deliver(event, engine);
}

void ContactTracker::deliver(const Event& event, Engine& engine) {
  if (event.kind != Kind::End) {
    // An earlier callback may have ended this pair already.
    const auto it = pairs_.find(event.key);
    if (it == pairs_.end() || it->second.serial != event.serial) return;
  }
  deliverTo(event.a, event.b, event, true, engine);
  deliverTo(event.b, event.a, event, false, engine);
}

void ContactTracker::deliverTo(const Side& self, const Side& other, const Event& event, bool selfIsA,
                               Engine& engine) {
  // Reports go to the collider's object and to its rigid body's object when that is another one.
  SceneObject* receivers[2] = {self.object.get(), nullptr};
  if (Rigidbody* body = self.body.get(); body != nullptr && &body->sceneObject() != receivers[0]) {
    receivers[1] = &body->sceneObject();
  }
  if (event.trigger) {
    Collider* otherCollider = other.collider.get();
    if (otherCollider == nullptr) return;  // nothing left to name
    for (SceneObject* receiver : receivers) {
      if (receiver == nullptr || receiver->isDestroyed() || !receiver->activeInHierarchy()) continue;
      engine.forEachBehaviourWith(*receiver, kOnTrigger, [&](Behaviour& b) {
        if (other.collider.get() == nullptr) return;
        if (event.kind == Kind::Begin) b.onTriggerEnter(*otherCollider);
        if (event.kind == Kind::Stay) b.onTriggerStay(*otherCollider);
        if (event.kind == Kind::End) b.onTriggerExit(*otherCollider);
      });
    }
    return;
  }
  Contact contact;
  contact.thisCollider = self.collider;
  contact.collider = other.collider;
  contact.sceneObject = other.object;
  contact.rigidbody = other.body;
  contact.relativeVelocity = selfIsA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
  contact.points.reserve(event.points.size());
  for (const Point& p : event.points) {
    contact.points.push_back(selfIsA ? ContactPoint{p.onB, p.normalOnB, p.distance}
                                     : ContactPoint{p.onA, -p.normalOnB, p.distance});
  }
  for (SceneObject* receiver : receivers) {
    if (receiver == nullptr || receiver->isDestroyed() || !receiver->activeInHierarchy()) continue;
    engine.forEachBehaviourWith(*receiver, kOnContact, [&](Behaviour& b) {
      if (event.kind == Kind::Begin) b.onContactBegin(contact);
      if (event.kind == Kind::Stay) b.onContactStay(contact);
      if (event.kind == Kind::End) b.onContactEnd(contact);
    });
  }
}

}  // namespace gm
