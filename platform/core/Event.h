#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace gm {

// Multicast event. Listeners run in subscription order on a snapshot taken at
// invoke time; the same listener added twice runs twice; removing one that is
// not subscribed does nothing.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  ListenerId add(Listener listener) { return addKeyed(nullptr, nullptr, std::move(listener)); }

  // Member listener; removing by the same object and method takes off the latest one.
  template <class C>
  ListenerId add(C* object, void (C::*method)(Args...)) {
    return addKeyed(object, methodKey(method), [object, method](Args... args) { (object->*method)(args...); });
  }

  void remove(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }

  template <class C>
  void remove(C* object, void (C::*method)(Args...)) {
    const void* key = methodKey(method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->object == object && it->method == key) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }

  void invoke(Args... args) const {
    if (entries_.empty()) return;
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) e.listener(args...);
  }

  std::size_t listenerCount() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    ListenerId id;
    const void* object;
    const void* method;
    Listener listener;
  };

  // One distinct address per member-function pointer value, to compare listeners.
  template <class M>
  static const void* methodKey(M method) {
    static std::deque<std::pair<M, int>> seen;  // deque: addresses stay put
    for (auto& entry : seen) {
      if (entry.first == method) return &entry.second;
    }
    seen.emplace_back(method, 0);
    return methodKey(method);
  }

  ListenerId addKeyed(const void* object, const void* method, Listener listener) {
    const ListenerId id = nextId_++;
    entries_.push_back(Entry{id, object, method, std::move(listener)});
    return id;
  }

  std::vector<Entry> entries_;
  ListenerId nextId_ = 1;
};

}  // namespace gm
