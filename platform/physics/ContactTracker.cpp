#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsEntries.h"

namespace gm {
namespace {

// Points farther apart than this are near misses, not touches (world units).
constexpr float kTouchDistance = 0.01f;

const ProxyInfo* infoOf(const btCollisionObject* object) {
  return static_cast<const ProxyInfo*>(object->getUserPointer());
}

// Colliders of one body never report against each other. A trigger reports even when neither side
// has a body, while two solid colliders need a body on at least one side.
bool reportable(const ColliderEntry& a, const ColliderEntry& b) {
  if (a.attached != nullptr && a.attached == b.attached) return false;
  if (a.isTrigger || b.isTrigger) return true;
  return a.attached != nullptr || b.attached != nullptr;
}

glm::vec3 velocityOf(const Ref<Rigidbody>& body) {
  const Rigidbody* b = body.get();
  return b != nullptr ? b->velocity() : glm::vec3(0.0f);
}

// The two colliders behind a manifold point's child indices, ordered by creation
// so reports come out the same every run; a null a when nothing is reported.
struct Sides {
  const ColliderEntry* a = nullptr;
  const ColliderEntry* b = nullptr;
  bool swapped = false;
  bool looked = false;
  int index0 = -1;
  int index1 = -1;
};

Sides lookUpSides(const ProxyInfo& info0, const ProxyInfo& info1, int index0, int index1) {
  Sides sides;
  sides.looked = true;
  sides.index0 = index0;
  sides.index1 = index1;
  const ColliderEntry* e0 = info0.entryAt(index0);
  const ColliderEntry* e1 = info1.entryAt(index1);
  if (e0 == nullptr || e1 == nullptr || e0 == e1 || !reportable(*e0, *e1)) return sides;
  sides.swapped = e1->creationOrder < e0->creationOrder;
  sides.a = sides.swapped ? e1 : e0;
  sides.b = sides.swapped ? e0 : e1;
  return sides;
}

// Compares the first numbers, then the second: (3, 9) comes before (3, 10), and both before (4,
// 1).
bool keyBefore(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
  return a1 != a2 ? a1 < a2 : b1 < b2;
}

bool overrides(const SceneObject* object, std::uint32_t bits) {
  return object != nullptr && (object->callbacks() & bits) != 0;
}

// A touching collider's velocity: its body's, read from the Bullet body it is part of.
glm::vec3 velocityOfEntry(const ColliderEntry& entry) {
  if (entry.compoundOwner != nullptr) return toGlm(entry.compoundOwner->rigid->getLinearVelocity());
  return entry.attached != nullptr ? entry.attached->velocity() : glm::vec3(0.0f);
}

// Reports go to the collider's object and to its rigid body's object when that is another one.
void receiversOf(SceneObject* (&out)[2], SceneObject* object, Rigidbody* body) {
  out[0] = object;
  out[1] = body != nullptr && &body->sceneObject() != object ? &body->sceneObject() : nullptr;
}

}  // namespace

// Takes handles instead of the entry pointer, since pairs are kept across steps and callbacks may
// destroy their targets. The order number stays readable even when the handles are empty.
ContactTracker::Side ContactTracker::sideOf(const ColliderEntry& entry) {
  return Side{Ref<Collider>(entry.collider), Ref<SceneObject>(&entry.collider->sceneObject()),
              Ref<Rigidbody>(entry.attached), entry.collider->creationOrder()};
}

void ContactTracker::gatherTouches(btCollisionDispatcher& dispatcher) {
  touches_.clear();
  spans_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const ProxyInfo* info0 = infoOf(manifold->getBody0());
    const ProxyInfo* info1 = infoOf(manifold->getBody1());
    if (info0 == nullptr || info1 == nullptr) continue;
    const std::size_t first = touches_.size();
    // The points of a manifold nearly always name the same two children: look them up once.
    Sides sides;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() > kTouchDistance) continue;
      if (!sides.looked || sides.index0 != point.m_index0 || sides.index1 != point.m_index1) {
        sides = lookUpSides(*info0, *info1, point.m_index0, point.m_index1);
      }
      if (sides.a == nullptr) continue;
      Touch& touch = touches_.emplace_back();
      touch.a = sides.a;
      touch.b = sides.b;
      touch.orderA = sides.a->creationOrder;
      touch.orderB = sides.b->creationOrder;
      touch.sequence = static_cast<std::uint32_t>(touches_.size());
      const bool swap = sides.swapped;
      touch.point.onA = toGlm(swap ? point.m_positionWorldOnB : point.m_positionWorldOnA);
      touch.point.onB = toGlm(swap ? point.m_positionWorldOnA : point.m_positionWorldOnB);
      touch.point.normalOnB = toGlm(swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
      touch.point.distance = point.getDistance();
    }
    if (touches_.size() > first) addSpan(first);
  }
  orderSpans();
}

void ContactTracker::addSpan(std::size_t first) {
  const Touch& head = touches_[first];
  Span& span = spans_.emplace_back();
  span.orderA = head.orderA;
  span.orderB = head.orderB;
  span.first = static_cast<std::uint32_t>(first);
  span.count = static_cast<std::uint32_t>(touches_.size() - first);
  span.onePair = std::all_of(touches_.begin() + static_cast<std::ptrdiff_t>(first), touches_.end(),
                             [&head](const Touch& t) { return t.orderA == head.orderA && t.orderB == head.orderB; });
}

bool ContactTracker::sameSpansAsLastStep() const {
  if (!lastKeysValid_ || lastKeys_.size() != spans_.size()) return false;
  for (std::size_t i = 0; i < spans_.size(); ++i) {
    if (lastKeys_[i].first != spans_[i].orderA || lastKeys_[i].second != spans_[i].orderB) return false;
  }
  return true;
}

void ContactTracker::orderSpans() {
  // Manifolds, each of one pair as they nearly always are, are ordered as
  // whole records instead of every point; the points of a manifold follow each
  // other, so they come out as a full sort would give them. Bullet keeps its
  // manifolds in the same order from step to step: the same pairs in the same
  // places keep last step's order.
  if (!std::all_of(spans_.begin(), spans_.end(), [](const Span& s) { return s.onePair; })) {
    sortEveryTouch();
    return;
  }
  if (sameSpansAsLastStep()) return;
  order_.resize(spans_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<std::uint32_t>(i);
  std::sort(order_.begin(), order_.end(), [this](std::uint32_t x, std::uint32_t y) {
    const Span& a = spans_[x];
    const Span& b = spans_[y];
    if (a.orderA != b.orderA || a.orderB != b.orderB) return keyBefore(a.orderA, a.orderB, b.orderA, b.orderB);
    return a.first < b.first;
  });
  lastKeys_.clear();
  for (const Span& span : spans_) lastKeys_.emplace_back(span.orderA, span.orderB);
  lastKeysValid_ = true;
}

void ContactTracker::sortEveryTouch() {
  std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
    if (x.orderA != y.orderA || x.orderB != y.orderB) return keyBefore(x.orderA, x.orderB, y.orderA, y.orderB);
    return x.sequence < y.sequence;
  });
  // One span a run of the same pair, already in order.
  spans_.clear();
  order_.clear();
  for (std::size_t first = 0; first < touches_.size();) {
    std::size_t end = first + 1;
    while (end < touches_.size() && touches_[end].orderA == touches_[first].orderA &&
           touches_[end].orderB == touches_[first].orderB) {
      ++end;
    }
    order_.push_back(static_cast<std::uint32_t>(spans_.size()));
    spans_.push_back(Span{touches_[first].orderA, touches_[first].orderB, static_cast<std::uint32_t>(first),
                          static_cast<std::uint32_t>(end - first), true});
    first = end;
  }
  lastKeysValid_ = false;
}

bool ContactTracker::hasReceiver(const Pair& pair) {
  const std::uint32_t bits = pair.trigger ? kOnTrigger : kOnContact;
  for (const Side* side : {&pair.a, &pair.b}) {
    if (overrides(side->object.get(), bits)) return true;
    if (const Rigidbody* body = side->body.get(); body != nullptr && overrides(&body->sceneObject(), bits)) return true;
  }
  return false;
}

void ContactTracker::queue(Kind kind, const Pair& pair, std::size_t fromSpan, std::size_t toSpan) {
  Event& event = queued_.events.emplace_back();
  event.kind = kind;
  event.serial = pair.serial;
  event.a = pair.a;
  event.b = pair.b;
  event.trigger = pair.trigger;
  event.firstPoint = static_cast<std::uint32_t>(queued_.points.size());
  for (std::size_t k = fromSpan; k < toSpan; ++k) {
    const Span& span = spans_[order_[k]];
    for (std::uint32_t i = span.first; i < span.first + span.count; ++i) queued_.points.push_back(touches_[i].point);
  }
  event.pointCount = static_cast<std::uint32_t>(queued_.points.size()) - event.firstPoint;
  if (fromSpan < toSpan) {
    // The touching colliders are at hand: their bodies' velocities without looking the bodies up.
    const Touch& touch = touches_[spans_[order_[fromSpan]].first];
    event.velocityA = velocityOfEntry(*touch.a);
    event.velocityB = velocityOfEntry(*touch.b);
  } else {
    event.velocityA = velocityOf(pair.a.body);
    event.velocityB = velocityOf(pair.b.body);
  }
}

bool ContactTracker::allResting(btCollisionDispatcher& dispatcher) {
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    if (manifold->getBody0()->isActive() || manifold->getBody1()->isActive()) return false;
  }
  return true;
}

bool ContactTracker::onlyStays(const Batch& batch) {
  return std::all_of(batch.events.begin(), batch.events.end(), [](const Event& e) { return e.kind == Kind::Stay; });
}

void ContactTracker::collect(btCollisionDispatcher& dispatcher, std::uint64_t worldChanges) {
  // Bullet leaves the manifold of two sleeping objects as it is, and sleeping
  // bodies have no speed. With every manifold so since the last step, and no
  // manifold, collider, body or receiver changed, this step's reports are the
  // last step's stays: send those again.
  const std::uint64_t stamp = worldChanges + SceneObject::callbackChanges();
  const bool resting = allResting(dispatcher);
  if (repeatable_ && resting && stamp == lastStamp_ && keptLast_ && queued_.events.empty()) {
    std::swap(queued_, dispatching_);
    return;
  }
  collectChanges(dispatcher);
  lastStamp_ = stamp;
  repeatable_ = resting && onlyStays(queued_);
}

void ContactTracker::collectChanges(btCollisionDispatcher& dispatcher) {
  gatherTouches(dispatcher);
  // Both lists are in key order: one walk finds the pairs that began, stayed and ended.
  nextPairs_.clear();
  const std::size_t spans = order_.size();
  std::size_t s = 0, p = 0;
  while (s < spans || p < pairs_.size()) {
    const Span* span = s < spans ? &spans_[order_[s]] : nullptr;
    const Pair* pair = p < pairs_.size() ? &pairs_[p] : nullptr;
    const bool pairFirst =
        span == nullptr || (pair != nullptr && keyBefore(pair->a.order, pair->b.order, span->orderA, span->orderB));
    if (pairFirst) {
      queue(Kind::End, *pair, 0, 0);
      ++p;
      continue;
    }
    std::size_t end = s + 1;
    while (end < spans && spans_[order_[end]].orderA == span->orderA && spans_[order_[end]].orderB == span->orderB) {
      ++end;
    }
    const bool same = pair != nullptr && pair->a.order == span->orderA && pair->b.order == span->orderB;
    if (same) {
      nextPairs_.push_back(*pair);
      ++p;
      if (hasReceiver(*pair)) queue(Kind::Stay, *pair, s, end);
    } else {
      const Touch& touch = touches_[span->first];
      Pair& made = nextPairs_.emplace_back();
      made.a = sideOf(*touch.a);
      made.b = sideOf(*touch.b);
      made.trigger = touch.a->isTrigger || touch.b->isTrigger;
      made.serial = nextSerial_++;
      queue(Kind::Begin, made, s, end);
    }
    s = end;
  }
  std::swap(pairs_, nextPairs_);
}

void ContactTracker::sortEvents(std::vector<Event>& events) {
  // Each pair has one report per step, so kind and pair order every report; no stable sort is needed.
  const auto before = [](const Event& x, const Event& y) {
    if (x.kind != y.kind) return x.kind < y.kind;
    return keyBefore(x.a.order, x.b.order, y.a.order, y.b.order);
  };
  // A steady step queues stays only, already in pair order.
  if (!std::is_sorted(events.begin(), events.end(), before)) std::sort(events.begin(), events.end(), before);
}

void ContactTracker::dispatch(Engine& engine) {
  std::swap(queued_, dispatching_);
  queued_.events.clear();
  queued_.points.clear();
  sortEvents(dispatching_.events);
  keptLast_ = false;
  for (const Event& event : dispatching_.events) deliver(event, dispatching_.points, engine);
  keptLast_ = true;  // kept for a step that repeats this one
}

void ContactTracker::endPairsOf(const Collider& collider, Engine& engine) {
  Batch ended;  // only when a collider leaves the world
  std::swap(ended, queued_);
  for (const Pair& pair : pairs_) {
    if (pair.a.collider.get() == &collider || pair.b.collider.get() == &collider) queue(Kind::End, pair, 0, 0);
  }
  std::swap(ended, queued_);
  std::erase_if(pairs_, [&collider](const Pair& pair) {
    return pair.a.collider.get() == &collider || pair.b.collider.get() == &collider;
  });
  sortEvents(ended.events);
  for (const Event& event : ended.events) deliver(event, ended.points, engine);
}

void ContactTracker::reserve(const ContactBudget& budget) {
  touches_.reserve(budget.points);
  spans_.reserve(budget.touches);
  order_.reserve(budget.touches);
  lastKeys_.reserve(budget.touches);
  pairs_.reserve(budget.touches);
  nextPairs_.reserve(budget.touches);
  // In one step every pair of the last may end while as many begin.
  for (Batch* batch : {&queued_, &dispatching_}) {
    batch->events.reserve(2 * budget.touches);
    batch->points.reserve(budget.points);
  }
}

const ContactTracker::Pair* ContactTracker::findPair(std::uint64_t orderA, std::uint64_t orderB) const {
  const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair(orderA, orderB),
                                   [](const Pair& pair, const std::pair<std::uint64_t, std::uint64_t>& key) {
                                     return keyBefore(pair.a.order, pair.b.order, key.first, key.second);
                                   });
  return it != pairs_.end() && it->a.order == orderA && it->b.order == orderB ? &*it : nullptr;
}

void ContactTracker::deliver(const Event& event, const std::vector<Point>& points, Engine& engine) {
  // End reports skip this check because their pair has already left pairs_.
  if (event.kind != Kind::End) {
    // An earlier callback may have ended this pair already.
    const Pair* pair = findPair(event.a.order, event.b.order);
    if (pair == nullptr || pair->serial != event.serial) return;
  }
  deliverTo(event.a, event.b, event, points, true, engine);
  deliverTo(event.b, event.a, event, points, false, engine);
}

void ContactTracker::deliverTo(const Side& self, const Side& other, const Event& event,
                               const std::vector<Point>& points, bool selfIsA, Engine& engine) {
  SceneObject* receivers[2];
  receiversOf(receivers, self.object.get(), self.body.get());
  const std::uint32_t bits = event.trigger ? kOnTrigger : kOnContact;
  bool anyone = false;
  for (SceneObject* receiver : receivers) {
    anyone = anyone || (receiver != nullptr && !receiver->isDestroyed() && receiver->activeInHierarchy() &&
                        overrides(receiver, bits));
  }
  if (!anyone) return;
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
  // A callback may cause reports of its own: each nesting level fills its own Contact.
  if (depth_ == contacts_.size()) contacts_.emplace_back();
  Contact& contact = contacts_[depth_++];
  contact.thisCollider = self.collider;
  contact.collider = other.collider;
  contact.sceneObject = other.object;
  contact.rigidbody = other.body;
  contact.relativeVelocity = selfIsA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
  // Written in place: a pushed temporary stalled on its own store.
  contact.points.resize(event.pointCount);
  for (std::uint32_t i = 0; i < event.pointCount; ++i) {
    const Point& p = points[event.firstPoint + i];
    ContactPoint& out = contact.points[i];
    out.point = selfIsA ? p.onB : p.onA;
    out.normal = selfIsA ? p.normalOnB : -p.normalOnB;
    out.separation = p.distance;
  }
  for (SceneObject* receiver : receivers) {
    if (receiver == nullptr || receiver->isDestroyed() || !receiver->activeInHierarchy()) continue;
    engine.forEachBehaviourWith(*receiver, kOnContact, [&](Behaviour& b) {
      if (event.kind == Kind::Begin) b.onContactBegin(contact);
      if (event.kind == Kind::Stay) b.onContactStay(contact);
      if (event.kind == Kind::End) b.onContactEnd(contact);
    });
  }
  --depth_;
}

}  // namespace gm
