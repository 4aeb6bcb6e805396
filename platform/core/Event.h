#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Connection.h"

namespace gm {

// Multicast event. Listeners run in subscription order; the same listener
// added twice runs twice; removing one that is not subscribed does nothing.
// Raising the event walks its list in place: a listener added during the walk
// first runs at the next raise after it, and one removed during the walk still
// runs in it (a raise from inside a listener leaves out what was removed
// before it began). connect() returns a Connection that takes the listener off
// when it is destroyed; add() listeners stay until removed.
template <class... Args>
class Event : public ConnectionSource {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  Event() = default;
  // A copy has the listeners added with add(); connections stay with the original.
  Event(const Event& other) : nextId_(other.nextId_) { copyPlainListeners(other); }
  Event& operator=(const Event& other) {
    if (this != &other) {
      forgetConnections();
      entries_.clear();
      pending_.clear();
      nextId_ = other.nextId_;
      copyPlainListeners(other);
    }
    return *this;
  }
  Event(Event&& other) noexcept
      : entries_(std::move(other.entries_)), pending_(std::move(other.pending_)), nextId_(other.nextId_) {
    rehomeConnections();
  }
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      forgetConnections();
      entries_ = std::move(other.entries_);
      pending_ = std::move(other.pending_);
      nextId_ = other.nextId_;
      rehomeConnections();
    }
    return *this;
  }
  ~Event() { forgetConnections(); }

  ListenerId add(Listener listener) { return addKeyed(nullptr, nullptr, std::move(listener)); }

  // Member listener; removing by the same object and method takes off the latest one.
  template <class C>
  ListenerId add(C* object, void (C::*method)(Args...)) {
    return addKeyed(object, methodKey(method), [object, method](Args... args) { (object->*method)(args...); });
  }

  [[nodiscard]] Connection connect(Listener listener) { return Connection(*this, add(std::move(listener))); }
  template <class C>
  [[nodiscard]] Connection connect(C* object, void (C::*method)(Args...)) {
    return Connection(*this, add(object, method));
  }

  void remove(ListenerId id) {
    for (std::size_t i = 0; i < pending_.size(); ++i) {
      if (pending_[i].id == id) return erasePending(i);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].id == id && live(entries_[i])) return take(i);
    }
  }

  template <class C>
  void remove(C* object, void (C::*method)(Args...)) {
    const void* key = methodKey(method);
    for (std::size_t i = pending_.size(); i-- > 0;) {
      if (pending_[i].object == object && pending_[i].method == key) return erasePending(i);
    }
    for (std::size_t i = entries_.size(); i-- > 0;) {
      const Entry& e = entries_[i];
      if (e.object == object && e.method == key && live(e)) return take(i);
    }
  }

  void invoke(Args... args) const {
    if (entries_.empty()) return;
    const std::uint64_t walk = ++walkSerial_;
    ++walking_;
    // Added listeners wait in pending_ and removed ones are only marked while
    // a walk runs, so the list neither moves nor shrinks under it.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Entry& e = entries_[i];
      if (e.removedInWalk == 0 || e.removedInWalk >= walk) e.listener(args...);
    }
    if (--walking_ == 0) settle();
  }

  std::size_t listenerCount() const {
    std::size_t count = pending_.size();
    for (const Entry& e : entries_) count += live(e) ? 1 : 0;
    return count;
  }
  bool empty() const { return listenerCount() == 0; }
  void clear() {
    for (std::size_t i = pending_.size(); i-- > 0;) erasePending(i);
    for (std::size_t i = entries_.size(); i-- > 0;) {
      if (live(entries_[i])) take(i);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    const void* object;
    const void* method;
    Listener listener;
    Connection* connection = nullptr;  // the hold that takes it off, if any
    std::uint64_t removedInWalk = 0;   // 0: listening; else the last walk it still runs in
  };

  static bool live(const Entry& e) { return e.removedInWalk == 0; }

  void disconnect(std::uint64_t id) override {
    if (Entry* e = find(id)) e->connection = nullptr;
    remove(id);
  }
  void moveConnection(std::uint64_t id, Connection* to) override {
    if (Entry* e = find(id)) e->connection = to;
  }

  Entry* find(ListenerId id) {
    for (Entry& e : pending_) {
      if (e.id == id) return &e;
    }
    for (Entry& e : entries_) {
      if (e.id == id && live(e)) return &e;
    }
    return nullptr;
  }

  // Takes entries_[i] off: now, or marked for the end of the walk running.
  void take(std::size_t i) {
    Entry& e = entries_[i];
    if (e.connection != nullptr) forget(*std::exchange(e.connection, nullptr));
    if (walking_ > 0) {
      e.removedInWalk = walkSerial_;
    } else {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  void erasePending(std::size_t i) {
    if (pending_[i].connection != nullptr) forget(*pending_[i].connection);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
  }

  void settle() const {
    std::erase_if(entries_, [](const Entry& e) { return !live(e); });
    for (Entry& e : pending_) entries_.push_back(std::move(e));
    pending_.clear();
  }

  void copyPlainListeners(const Event& other) {
    for (const auto* list : {&other.entries_, &other.pending_}) {
      for (const Entry& e : *list) {
        if (live(e) && e.connection == nullptr) entries_.push_back(Entry{e.id, e.object, e.method, e.listener});
      }
    }
  }
  void forgetConnections() {
    for (auto* list : {&entries_, &pending_}) {
      for (Entry& e : *list) {
        if (e.connection != nullptr) forget(*std::exchange(e.connection, nullptr));
      }
    }
  }
  void rehomeConnections() {
    for (auto* list : {&entries_, &pending_}) {
      for (Entry& e : *list) {
        if (e.connection != nullptr) rehome(*e.connection, this);
      }
    }
  }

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
    auto& list = walking_ > 0 ? pending_ : entries_;
    list.push_back(Entry{id, object, method, std::move(listener)});
    return id;
  }

  // Mutable: raising is const to its callers, and settles the list after its walk.
  mutable std::vector<Entry> entries_;
  mutable std::vector<Entry> pending_;
  mutable std::uint64_t walkSerial_ = 0;
  mutable int walking_ = 0;
  ListenerId nextId_ = 1;
};

}  // namespace gm
