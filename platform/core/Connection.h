#pragma once
#include <cstdint>
#include <utility>

namespace gm {

class Connection;

// What a connection is a hold on: an event, which takes the listener off when
// the connection lets go and tells the connection when the event itself goes.
class ConnectionSource {
 public:
  virtual void disconnect(std::uint64_t id) = 0;
  virtual void moveConnection(std::uint64_t id, Connection* to) = 0;

 protected:
  ~ConnectionSource() = default;
  static void forget(Connection& connection);
  static void rehome(Connection& connection, ConnectionSource* source);
};

// A listener's subscription to an event. Keep it beside the listener (a member
// of the object whose method listens): when it is destroyed, the listener is
// taken off, so an event never calls an object that is gone. An event that
// goes first leaves it empty. A copy listens to nothing: an object copied for
// instantiation subscribes for itself.
class Connection {
 public:
  Connection() = default;
  Connection(ConnectionSource& source, std::uint64_t id) : source_(&source), id_(id) {
    source.moveConnection(id, this);
  }
  Connection(const Connection&) {}
  Connection& operator=(const Connection& other) {
    if (this != &other) disconnect();
    return *this;
  }
  Connection(Connection&& other) noexcept { take(other); }
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      disconnect();
      take(other);
    }
    return *this;
  }
  ~Connection() { disconnect(); }

  void disconnect() {
    if (ConnectionSource* source = std::exchange(source_, nullptr)) source->disconnect(id_);
  }
  bool connected() const { return source_ != nullptr; }

 private:
  friend class ConnectionSource;
  void take(Connection& other) {
    source_ = std::exchange(other.source_, nullptr);
    id_ = other.id_;
    if (source_ != nullptr) source_->moveConnection(id_, this);
  }

  ConnectionSource* source_ = nullptr;
  std::uint64_t id_ = 0;
};

inline void ConnectionSource::forget(Connection& connection) { connection.source_ = nullptr; }
inline void ConnectionSource::rehome(Connection& connection, ConnectionSource* source) { connection.source_ = source; }

}  // namespace gm
