#pragma once
#include <array>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/CallbackSet.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input_state/InputState.h"
#include "platform/tasks/TaskScheduler.h"

namespace gm {

class Behaviour;
class Component;
class SceneObject;
class Transform;

struct EngineConfig {
  bool headless = true;
  float frameDelta = 1.0f / 60.0f;    // fixed frame delta of headless runs
  bool installRuntimeSystems = true;  // physics, animation, tweens, rendering, audio
};

// Owns every scene object and runs the only loop. One engine is current at a time.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool hasCurrent();

  const EngineConfig& config() const { return config_; }

  // The frame loop.
  void step(float realDelta);
  void step() { step(config_.frameDelta); }
  void runFrames(int frames);
  void requestQuit();
  bool quitRequested() const { return quitRequested_; }
  void setFocus(bool focused);
  void setPaused(bool paused);

  // Objects.
  SceneObject& createObject(std::string name, Transform* parent = nullptr);
  void destroy(SceneObject& object);                 // at the end of the frame
  void destroy(SceneObject& object, float seconds);  // after seconds of scaled time
  void destroy(Component& component);
  void destroyNow(SceneObject& object);  // callbacks now, memory at the sweep
  SceneObject& instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                           Transform* parent = nullptr);
  SceneObject& instantiate(const SceneObject& original, Transform* parent = nullptr);

  SceneObject* find(const std::string& name) const;
  SceneObject* findWithTag(const std::string& tag) const;
  std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
  template <class T>
  std::vector<T*> findObjectsOfType() const;
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // Subsystems.
  SceneManager& scenes() { return scenes_; }
  TaskScheduler& tasks() { return tasks_; }
  InputState& input() { return input_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }

  template <class S, class... Args>
  S& addSystem(Args&&... args) {
    auto owned = std::make_unique<S>(std::forward<Args>(args)...);
    S& system = *owned;
    systems_.push_back(SystemEntry{std::type_index(typeid(S)), std::move(owned)});
    return system;
  }
  template <class S>
  S* findSystem() const {
    for (const auto& entry : systems_) {
      if (entry.type == std::type_index(typeid(S))) return static_cast<S*>(entry.system.get());
    }
    return nullptr;
  }
  template <class S>
  S& system() const {
    S* s = findSystem<S>();
    if (s == nullptr) fatalMissingSystem(typeid(S).name());
    return *s;
  }

  // For rendering systems: the immediate-mode GUI pass over behaviours, in list order.
  template <class F>
  void forEachGuiBehaviour(F&& call) {
    walkList(FrameList::Gui, std::forward<F>(call));
  }
  // Called by the physics system: every behaviour of an object overriding one of the bits.
  template <class F>
  void forEachBehaviourWith(SceneObject& object, std::uint32_t bits, F&& call);

  // Lifecycle plumbing used by SceneObject and Behaviour.
  void behaviourStateChanged(Behaviour& behaviour);
  void objectActivationChanged(SceneObject& object, bool nowActive);
  bool building() const { return building_ > 0; }
  void beginBuild() { ++building_; }
  void endBuild();
  void resetSceneClock() { time_.sceneLoadScaledTime = time_.scaledTime; }
  void unloadSceneObjects();

 private:
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
  };
  struct DelayedDestroy {
    double due;
    Ref<SceneObject> object;
  };

  [[noreturn]] static void fatalMissingSystem(const char* name);
  template <class F>
  void walkList(FrameList list, F&& call) {
    // Lists only grow at merge points and only shrink when compacted, never
    // during a walk, so the bounds can be read once.
    const auto& entries = lists_[static_cast<std::size_t>(list)];
    Behaviour* const* const data = entries.data();
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (Behaviour* b = data[i]) call(*b);
    }
  }

  void beginFrame(float realDelta);
  void runPhysicsSteps();
  void startNewBehaviours();
  void walkCallbacks(FrameList list);  // a list with a plain callback
  void animateSystems();
  void renderSystems();
  void endFrame();

  void listBehaviour(Behaviour& b);
  void unlistBehaviour(Behaviour& b);
  void compactLists();
  void awakenBuiltObjects();
  void awaken(SceneObject& object);
  void createBehaviour(Behaviour& b);
  void teardown(SceneObject& object);
  void teardownComponent(Component& c);
  void sweepDestroyed();
  void runDelayedDestroys();
  SceneObject& cloneTree(const SceneObject& original, Transform* parent, class CloneMap& map,
                         std::vector<SceneObject*>& made);

  EngineConfig config_;
  TimeState time_;
  InputState input_;
  TaskScheduler tasks_;
  SceneManager scenes_;
  std::vector<SystemEntry> systems_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::array<std::vector<Behaviour*>, static_cast<std::size_t>(FrameList::Count)> lists_;
  bool listsDirty_ = false;
  std::vector<Behaviour*> pendingLive_;
  std::vector<Behaviour*> starting_;
  std::vector<SceneObject*> builtObjects_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Ref<Component>> componentDestroys_;
  std::vector<Ref<Component>> componentsTornDown_;
  bool sweepNeeded_ = false;
  int building_ = 0;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;

  friend class SceneObject;
};

}  // namespace gm

#include "platform/core/EngineTemplates.h"
