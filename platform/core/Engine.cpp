/*
 * Runs the frame loop and owns the scene objects, from creation or cloning to teardown. A
 * behaviour that goes live waits in pendingLive_, moves to starting_ at the next beginFrame, and
 * joins the per-frame lists once its onFirstFrame has run. Destruction has two stages: teardown
 * runs the callbacks and expires references, while the storage is freed later in sweepDestroyed.
 * Because callbacks may create or destroy things in the middle of a loop, many loops go by index
 * and list entries are emptied in place, to be packed at the end of the frame.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Behaviour.h"
#include "platform/core/CloneMap.h"
#include "platform/core/FrameLists.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimeSystems.h"
#include "platform/core/SceneObject.h"

namespace gm {
namespace {
Engine* currentEngine = nullptr;
// Repeated additions can land a hair short of the exact sum; without this slack a physics step or
// a delayed destroy that is due would slip to a later frame.
constexpr double kStepTolerance = 1e-9;
}  // namespace

// previous_ takes the engine that was current before the body replaces it, so the destructor can
// put it back. The body makes this engine current before installing the systems, which may already
// ask for it.
Engine::Engine(EngineConfig config) : config_(config), tasks_(&Log::error), scenes_(*this), previous_(currentEngine) {
  currentEngine = this;
  // Behaviours starting and the lists swapped with them grow once, not in a frame of play.
  pendingLive_.reserve(256);
  starting_.reserve(256);
  if (config_.installRuntimeSystems) installRuntimeSystems(*this);
}

Engine::~Engine() {
  Engine* const before = currentEngine;
  currentEngine = this;  // components tearing down may reach for the engine
  tasks_.stopAll();
  // Only roots are started here, since teardown goes down to the children itself.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& object = *objects_[i];
    if (!object.isDestroyed() && object.transform().parent() == nullptr) teardown(object);
  }
  // Objects go before systems, so the systems still exist while component destructors run.
  objects_.clear();
  systems_.clear();
  // Destroying the current engine brings back the one before it; destroying another leaves the
  // current one in place.
  currentEngine = before == this ? previous_ : before;
}

Engine& Engine::current() {
  if (currentEngine == nullptr) {
    std::fprintf(stderr, "No engine is running\n");
    std::abort();
  }
  return *currentEngine;
}

bool Engine::hasCurrent() { return currentEngine != nullptr; }

void Engine::fatalMissingSystem(const char* name) {
  std::fprintf(stderr, "The engine has no system %s: create it with installRuntimeSystems\n", name);
  std::abort();
}

// ---- the frame loop ----

void Engine::step(float realDelta) {
  beginFrame(realDelta);
  runPhysicsSteps();
  // Comes after the physics steps, so a newly started behaviour gets its first onPhysicsStep in a
  // later frame, after onFirstFrame.
  startNewBehaviours();
  walkCallbacks(FrameList::Frame);
  tasks_.resumeFrameWaits();
  walkCallbacks(FrameList::LateFrame);
  animateSystems();
  renderSystems();
  endFrame();
}

void Engine::runFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) step();
}

void Engine::beginFrame(float realDelta) {
  time_.unscaledDeltaTime = realDelta;
  // The cap applies before the scale: a real delta of 0.5 with a maximum of 0.1 and a scale of 2
  // gives 0.2. Real time below still advances by the full 0.5.
  time_.deltaTime = std::min(realDelta, time_.maximumDeltaTime) * time_.timeScale;
  time_.scaledTime += time_.deltaTime;
  time_.realTime += realDelta;
  tasks_.beginFrame(time_.scaledTime, time_.realTime);
  input_.beginFrame(time_.frameCount);
  ++time_.frameCount;
  // starting_ was cleared last frame, so pendingLive_ is now empty, and whatever goes live from
  // here on waits for the next frame.
  std::swap(starting_, pendingLive_);
  for (auto& s : systems_) s.system->beginFrame(*this);
}

void Engine::runPhysicsSteps() {
  time_.physicsAccumulator += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  // Time left over carries to the next frame. With a step of 0.02 and frames of 0.05, the first
  // frame runs two steps and keeps 0.01, the second runs three. The step must be above zero, or
  // this loop would not end.
  while (time_.physicsAccumulator + kStepTolerance >= step) {
    time_.physicsAccumulator -= step;
    time_.inPhysicsStep = true;
    tasks_.beginPhysicsStep();
    walkCallbacks(FrameList::PhysicsStep);
    for (auto& s : systems_) s.system->physicsStep(*this, time_.fixedDeltaTime);
    tasks_.resumePhysicsStepWaits();
    time_.inPhysicsStep = false;
  }
}

void Engine::startNewBehaviours() {
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Behaviour& b = *starting_[i];
    // An entry can be stale or double: a behaviour switched off and on again is queued twice. The
    // first entry lists it, and the second finds it no longer Pending.
    if (b.listState_ != Behaviour::ListState::Pending || !b.live_) continue;
    if (!b.started_) {
      // Set before the call, so onFirstFrame runs once in a behaviour's life, however often it is
      // enabled.
      b.started_ = true;
      if (b.callbackMask() & kOnFirstFrame) b.onFirstFrame();
    }
    // Checked again because onFirstFrame may have disabled or destroyed the behaviour.
    if (b.live_ && b.listState_ == Behaviour::ListState::Pending) listBehaviour(b);
  }
  starting_.clear();
}

void Engine::walkCallbacks(FrameList list) {
  void (Behaviour::*const callback)() = frameListRow(list).callback;
  walkList(list, [callback](Behaviour& b) { (b.*callback)(); });
}

void Engine::animateSystems() {
  for (auto& s : systems_) s.system->animate(*this, time_.deltaTime, time_.unscaledDeltaTime);
}

void Engine::renderSystems() {
  for (auto& s : systems_) s.system->render(*this);
}

void Engine::endFrame() {
  // Due delayed destroys are only marked here, so they must come before the sweep that tears them
  // down. Lists are packed after the scene load, which may empty more entries.
  runDelayedDestroys();
  sweepDestroyed();
  scenes_.applyPendingLoad();
  compactLists();
  for (auto& s : systems_) s.system->endFrame(*this);
}

void Engine::requestQuit() {
  if (quitRequested_) return;
  // Raised before the callbacks, so an onQuit that asks to quit again returns at once.
  quitRequested_ = true;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    forEachBehaviourWith(*objects_[i], kOnQuit, [](Behaviour& b) { b.onQuit(); });
  }
}

void Engine::setFocus(bool focused) {
  if (!focused) input_.releaseAll();
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]->activeInHierarchy()) continue;
    forEachBehaviourWith(*objects_[i], kOnFocusChanged, [focused](Behaviour& b) {
      if (b.isActiveAndEnabled()) b.onFocusChanged(focused);
    });
  }
}

void Engine::setPaused(bool paused) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]->activeInHierarchy()) continue;
    forEachBehaviourWith(*objects_[i], kOnPauseChanged, [paused](Behaviour& b) {
      if (b.isActiveAndEnabled()) b.onPauseChanged(paused);
    });
  }
}

// ---- callback lists ----

void Engine::listBehaviour(Behaviour& b) {
  const std::uint32_t mask = b.callbackMask();
  // k indexes the rows, lists_ and slots_ alike, so the rows must keep the order of the lists.
  for (std::size_t k = 0; k < kFrameListRows.size(); ++k) {
    if ((mask & kFrameListRows[k].bit) == 0) continue;
    b.slots_[k] = static_cast<int>(lists_[k].size());
    lists_[k].push_back(&b);
  }
  b.listState_ = Behaviour::ListState::Listed;
}

void Engine::unlistBehaviour(Behaviour& b) {
  for (std::size_t k = 0; k < lists_.size(); ++k) {
    if (b.slots_[k] < 0) continue;
    // The entry is emptied, not erased: erasing would shift the behaviours after it, making their
    // slots wrong and upsetting a walk in progress.
    lists_[k][static_cast<std::size_t>(b.slots_[k])] = nullptr;
    b.slots_[k] = -1;
    listsDirty_ = true;
  }
  b.listState_ = Behaviour::ListState::Off;
}

void Engine::compactLists() {
  if (!listsDirty_) return;
  for (std::size_t k = 0; k < lists_.size(); ++k) {
    auto& list = lists_[k];
    std::size_t kept = 0;
    // Packs in place and keeps the order: [A, null, C] becomes [A, C], and C's slot goes from 2 to
    // 1.
    for (Behaviour* b : list) {
      if (b == nullptr) continue;
      b->slots_[k] = static_cast<int>(kept);
      list[kept++] = b;
    }
    list.resize(kept);
  }
  listsDirty_ = false;
}

// ---- lifecycle ----

void Engine::behaviourStateChanged(Behaviour& b) {
  const SceneObject& object = b.sceneObject();
  const bool shouldLive =
      b.enabled_ && b.created_ && !b.destroyed_ && object.activeInHierarchy() && object.awakened_ && !object.destroyed_;
  // Makes the call harmless when nothing changed, so callers report any change without checking
  // its effect. live_ is updated before the callbacks, so a setEnabled inside onEnable or
  // onDisable compares against the new state.
  if (shouldLive == b.live_) return;
  b.live_ = shouldLive;
  if (shouldLive) {
    if (b.listState_ == Behaviour::ListState::Off) {
      b.listState_ = Behaviour::ListState::Pending;
      pendingLive_.push_back(&b);
    }
    b.onEnable();
  } else {
    // A Pending behaviour has no list entries yet; turning it Off is enough for startNewBehaviours
    // to skip its queued entry.
    if (b.listState_ == Behaviour::ListState::Listed) unlistBehaviour(b);
    b.listState_ = Behaviour::ListState::Off;
    b.onDisable();
  }
}

void Engine::createBehaviour(Behaviour& b) {
  if (!b.created_) {
    // Set before onCreate, which runs even for a disabled behaviour. One that disables itself in
    // onCreate does not go live below, so it gets no onEnable.
    b.created_ = true;
    b.onCreate();
  }
  behaviourStateChanged(b);
}

void Engine::objectActivationChanged(SceneObject& object, bool nowActive) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_ || !c.typeInfo().isBehaviour) continue;
    auto& b = static_cast<Behaviour&>(c);
    if (nowActive) {
      createBehaviour(b);
    } else {
      behaviourStateChanged(b);
      // Also reached by behaviours that were already disabled, whose tasks had kept running until
      // now.
      b.stopAllTasks();
    }
  }
}

void Engine::endBuild() {
  // Builds nest: only the outermost end, taking the count from 1 to 0, wakes the objects.
  if (--building_ > 0) return;
  awakenBuiltObjects();
}

void Engine::awakenBuiltObjects() {
  std::vector<SceneObject*> built;
  // Taken out first, so objects built by the callbacks below collect in a fresh list. The refs
  // guard against a callback destroying an object whose turn is still to come.
  built.swap(builtObjects_);
  std::vector<Ref<SceneObject>> refs(built.begin(), built.end());
  // All are flagged before the first callback, since behaviourStateChanged lets nothing go live on
  // an object without the flag.
  for (SceneObject* o : built) o->awakened_ = true;
  for (const Ref<SceneObject>& ref : refs) {
    SceneObject* o = ref.get();
    if (o != nullptr && o->activeInHierarchy()) objectActivationChanged(*o, true);
  }
}

// ---- objects ----

SceneObject& Engine::createObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& object = *objects_.back();
  if (building()) builtObjects_.push_back(&object);
  if (parent != nullptr) object.transform().setParent(parent, false);
  return object;
}

void Engine::destroy(SceneObject& object) {
  if (object.destroyRequested_ || object.destroyed_) return;
  // Only a mark: the object keeps working, and find still returns it, until the sweep.
  object.destroyRequested_ = true;
  sweepNeeded_ = true;
}

void Engine::destroy(SceneObject& object, float seconds) {
  if (seconds <= 0.0f) {
    destroy(object);
    return;
  }
  // Due in scaled time, so a time scale of zero holds it back. At 10 s with a delay of 2.5 it
  // falls due at 12.5.
  delayedDestroys_.push_back(DelayedDestroy{time_.scaledTime + seconds, Ref<SceneObject>(object)});
}

void Engine::destroy(Component& component) {
  if (component.destroyRequested_ || component.destroyed_) return;
  component.destroyRequested_ = true;
  componentDestroys_.push_back(Ref<Component>(component));
  sweepNeeded_ = true;
}

void Engine::destroyNow(SceneObject& object) {
  if (object.destroyed_) return;
  teardown(object);
  sweepNeeded_ = true;
}

void Engine::teardownComponent(Component& c) {
  if (c.destroyed_) return;
  if (c.typeInfo().isBehaviour) {
    auto& b = static_cast<Behaviour&>(c);
    b.stopAllTasks();
    // Set before behaviourStateChanged, which then sees the behaviour as no longer live and calls
    // onDisable if it was. onDestroy follows only where onCreate ran, and references expire last,
    // so both callbacks can still be reached through them.
    c.destroyed_ = true;
    c.sceneObject().componentGone();
    behaviourStateChanged(b);
    if (b.created_) b.onDestroy();
  } else {
    c.destroyed_ = true;
    c.sceneObject().componentGone();
  }
  c.expireRefs();
}

void Engine::teardown(SceneObject& object) {
  if (object.destroyed_) return;
  // Marked first, so a callback that destroys this object again returns at the check above.
  object.markDestroyed();
  for (std::size_t i = 0; i < object.components_.size(); ++i) teardownComponent(*object.components_[i]);
  // Children stay listed while their destroyed parent tears them down; by
  // index, in case a callback changes the list.
  const std::vector<Transform*>& children = object.transform().children();
  for (std::size_t i = 0; i < children.size(); ++i) teardown(children[i]->sceneObject());
  object.expireRefs();
  // Only the top of a torn-down subtree unlinks itself; below it the parent is already destroyed,
  // and its child list is being walked.
  if (Transform* parent = object.transform().parent(); parent && !parent->sceneObject().destroyed_) {
    object.transform().markWorldDirty();  // while the parent still counts it among its clean children
    auto& siblings = parent->children_;
    std::erase(siblings, &object.transform());
    parent->addWatchedBelow(-object.transform().watchedBelow_);
    object.transform().parent_ = nullptr;
    object.transform().markWorldDirty();
  }
}

void Engine::runDelayedDestroys() {
  if (delayedDestroys_.empty()) return;
  std::erase_if(delayedDestroys_, [this](DelayedDestroy& d) {
    SceneObject* o = d.object.get();
    if (o == nullptr) return true;
    if (d.due > time_.scaledTime + kStepTolerance) return false;
    // Only marks the object, so no callback can change delayedDestroys_ while erase_if is moving
    // its entries.
    destroy(*o);
    return true;
  });
}

void Engine::sweepDestroyed() {
  if (!sweepNeeded_) return;
  // Lowered before any teardown, so a destroy asked for by a callback raises it again. An object
  // marked further along the list still goes in this sweep; one already passed waits for the next.
  sweepNeeded_ = false;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    if (o.destroyRequested_ && !o.destroyed_) teardown(o);
  }
  std::swap(componentDestroys_, componentsTornDown_);  // teardown may ask for more destroys
  for (const Ref<Component>& ref : componentsTornDown_) {
    if (Component* c = ref.get()) teardownComponent(*c);
  }
  componentsTornDown_.clear();
  // These are raw pointers, so they must go before the components and objects they point to are
  // freed below.
  std::erase_if(pendingLive_, [](Behaviour* b) { return b->destroyed_ || b->sceneObject().destroyed_; });
  for (const auto& object : objects_) {
    if (object->destroyed_) continue;
    std::erase_if(object->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
  }
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyed_; });
}

void Engine::unloadSceneObjects() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    // Children go with their root, whatever their own keepAcrossLoads_ says.
    if (o.transform().parent() == nullptr && !o.keepAcrossLoads_ && !o.destroyed_) teardown(o);
  }
  sweepNeeded_ = true;
  sweepDestroyed();
}

SceneObject* Engine::find(const std::string& name) const {
  // The first match in creation order wins.
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->activeInHierarchy() && o->name() == name) return o.get();
  }
  return nullptr;
}

SceneObject* Engine::findWithTag(const std::string& tag) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
  }
  return out;
}

// ---- templates ----

SceneObject& Engine::instantiate(const SceneObject& original, Transform* parent) {
  return instantiate(original, original.transform().position(), original.transform().rotation(), parent);
}

SceneObject& Engine::instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent) {
  CloneMap map;
  std::vector<SceneObject*> made;
  beginBuild();
  SceneObject& copy = cloneTree(original, parent, map, made);
  copy.setName(original.name() + "(Clone)");
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  // A second pass, because a reference may point to an object copied later in the tree; the map is
  // complete only now. Each component's references are repointed before its onCloned runs.
  for (SceneObject* o : made) {
    for (const auto& c : o->components_) {
      c->typeInfo().remapReferences(*c, map);
      c->onCloned();
    }
  }
  // Unless an outer build is still open, onCreate and onEnable run here, with the copy already
  // placed and its references set.
  endBuild();
  return copy;
}

SceneObject& Engine::cloneTree(const SceneObject& original, Transform* parent, CloneMap& map,
                               std::vector<SceneObject*>& made) {
  SceneObject& copy = createObject(original.name(), nullptr);
  made.push_back(&copy);
  map.add(&original, &copy);
  map.add(&original.transform(), &copy.transform());
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  // Correct while the copy has no parent; it is attached to one further down.
  copy.activeInHierarchy_ = original.activeSelf_;
  const Transform& from = original.transform();
  Transform& to = copy.transform();
  to.setLocalPosition(from.localPosition());
  to.setLocalRotation(from.localRotation());
  to.setLocalScale(from.localScale());
  to.setModelRoot(from.isModelRoot());
  if (parent != nullptr) to.setParent(parent, false);
  for (const auto& c : original.components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> cloned = c->typeInfo().clone(*c);
    if (!cloned) {
      // The copy goes on without this component, and references to it keep pointing at the
      // original, as it never enters the map.
      Log::error("instantiate: component " + c->typeInfo().name + " of \"" + original.name() + "\" cannot be copied");
      continue;
    }
    map.add(c.get(), cloned.get());
    copy.attach(std::move(cloned), c->typeInfo());
  }
  // Parents are created before their children, so they also come first when the built objects are
  // woken.
  for (const Transform* child : from.children()) cloneTree(child->sceneObject(), &to, map, made);
  return copy;
}

}  // namespace gm
