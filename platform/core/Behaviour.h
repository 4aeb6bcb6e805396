#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/CallbackSet.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tasks/TaskHandle.h"

namespace gm {

struct Contact;
class Collider;
class Gui;
class ResumableTask;

// A component with an enabled flag and lifecycle callbacks. The runtime puts a
// behaviour only on the lists of the per-frame callbacks its class overrides.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other);
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, created and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }

  // Lifecycle, in order.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onFirstFrame() {}
  virtual void onFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onLateFrame() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Contact and trigger callbacks reach disabled behaviours of active objects too.
  virtual void onContactBegin(const Contact& contact) { (void)contact; }
  virtual void onContactStay(const Contact& contact) { (void)contact; }
  virtual void onContactEnd(const Contact& contact) { (void)contact; }
  virtual void onTriggerEnter(Collider& other) { (void)other; }
  virtual void onTriggerStay(Collider& other) { (void)other; }
  virtual void onTriggerExit(Collider& other) { (void)other; }
  virtual void onGui(Gui& gui) { (void)gui; }
  virtual void onFocusChanged(bool focused) { (void)focused; }
  virtual void onPauseChanged(bool paused) { (void)paused; }
  virtual void onQuit() {}
  // Named animation events of legacy clips land here; the default ignores them.
  virtual void onAnimationEvent(const std::string& function, const std::string& argument) {
    (void)function;
    (void)argument;
  }

  // Tasks owned by this behaviour: they end when it is destroyed or its
  // object becomes inactive; disabling the behaviour alone does not stop them.
  TaskHandle startTask(ResumableTask task);
  // Stops one of this behaviour's own tasks; another's handle is ignored.
  void stopTask(TaskHandle handle);
  void stopAllTasks();  // pending invokes too: they run as tasks
  // Calls action after seconds of scaled time, unless cancelled first.
  void invoke(std::function<void()> action, float seconds);
  void cancelInvokes();
  bool hasPendingInvokes() const;

  std::uint32_t callbackMask() const;

 private:
  friend class Engine;
  friend class SceneObject;
  enum class ListState : std::uint8_t { Off, Pending, Listed };

  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;
  ListState listState_ = ListState::Off;
  FrameListSlots slots_ = unlistedSlots();
  std::vector<TaskHandle> tasks_;
};

}  // namespace gm
