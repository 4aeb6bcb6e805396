/*
 * Maintains the state that an object derives from others: whether it is active given its
 * ancestors, and which callbacks its live components take together. Adding a component runs
 * attach, then the caller's setup, then activateComponent, which hands behaviours to the engine.
 * Static counters record layer and callback changes so that copies kept elsewhere can tell when
 * they are stale.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Engine.h"

namespace gm {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine),
      serial_(nextSerial()),
      name_(&NameTable::intern(name)),
      awakened_(!engine.building()),
      transform_(*this) {}

SceneObject::~SceneObject() = default;

std::uint64_t SceneObject::nextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}

SceneObject& SceneObject::create(std::string name, Transform* parent) {
  return Engine::current().createObject(std::move(name), parent);
}

void SceneObject::setLayer(int layer) {
  assert(layer >= 0 && layer < 32 && "layers are 0..31");
  if (layer_ == layer) return;
  layer_ = layer;
  ++layerChanges_;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

// The flag goes on the root, so a call on a child keeps the whole tree, while keptAcrossSceneLoads
// on that child can still read false.
void SceneObject::keepAcrossSceneLoads() { transform_.root()->sceneObject().keepAcrossLoads_ = true; }

void SceneObject::hierarchyChanged() { refreshActiveInHierarchy(); }

void SceneObject::refreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool now = activeSelf_ && (parent == nullptr || parent->sceneObject().activeInHierarchy());
  // An unchanged result ends the walk: a child switched off itself stays inactive when its parent
  // comes on, and nothing below it needs a visit.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (awakened_ && !destroyed_) engine_->objectActivationChanged(*this, now);
  const std::vector<Transform*> children = transform_.children();  // callbacks may reparent
  for (Transform* child : children) child->sceneObject().refreshActiveInHierarchy();
}

void SceneObject::attach(std::unique_ptr<Component> component, const ComponentTypeInfo& type) {
  component->object_ = this;
  component->type_ = &type;
  component->serial_ = nextSerial();
  callbacks_ |= type.callbacks;
  ++callbackChanges_;
  components_.push_back(std::move(component));
}

void SceneObject::componentGone() {
  // A destroyed object takes no callbacks: its teardown need not recount after each component.
  callbacks_ = 0;
  ++callbackChanges_;
  if (destroyed_) return;
  // The mask is rebuilt because components can share bits: with masks 01 and 11, losing the second
  // must leave 01. The departing component must already be marked destroyed, or it is counted
  // again.
  for (const auto& c : components_) {
    if (!c->isDestroyed()) callbacks_ |= c->typeInfo().callbacks;
  }
}

void SceneObject::activateComponent(Component& component) {
  // The isBehaviour test is what makes the static_cast below valid.
  if (!awakened_ || !activeInHierarchy_ || destroyed_ || !component.typeInfo().isBehaviour) return;
  engine_->createBehaviour(static_cast<Behaviour&>(component));
}

void SceneObject::markDestroyed() {
  destroyed_ = true;
  callbacks_ = 0;
  ++callbackChanges_;
}

}  // namespace gm
