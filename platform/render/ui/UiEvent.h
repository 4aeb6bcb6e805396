#pragma once
#include <cstddef>
#include <utility>

#include "platform/core/Event.h"

namespace gm {

// The event of a UI control. Listeners set by the scene builder belong to the
// scene and stay; listeners added by code at run time are the ones
// removeAllListeners takes off. Scene listeners run first, each group in the
// order it was added.
template <class... Args>
class UiEvent {
 public:
  using Listener = typename Event<Args...>::Listener;
  using ListenerId = typename Event<Args...>::ListenerId;

  void addSceneListener(Listener listener) { scene_.add(std::move(listener)); }
  ListenerId addListener(Listener listener) { return code_.add(std::move(listener)); }
  template <class C>
  ListenerId addListener(C* object, void (C::*method)(Args...)) {
    return code_.add(object, method);
  }
  void removeListener(ListenerId id) { code_.remove(id); }
  template <class C>
  void removeListener(C* object, void (C::*method)(Args...)) {
    code_.remove(object, method);
  }
  // Code-added listeners only.
  void removeAllListeners() { code_.clear(); }

  void invoke(Args... args) const {
    scene_.invoke(args...);
    code_.invoke(args...);
  }
  std::size_t sceneListenerCount() const { return scene_.listenerCount(); }
  std::size_t listenerCount() const { return code_.listenerCount(); }
  bool empty() const { return scene_.empty() && code_.empty(); }

 private:
  Event<Args...> scene_;
  Event<Args...> code_;
};

}  // namespace gm
