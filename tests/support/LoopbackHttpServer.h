#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/HttpConnection.h"

namespace gm::test {

// An HTTP server on 127.0.0.1 (an ephemeral port) for one test or one
// benchmark: a handler answers each connection. Bounded: it stops with its
// owner, or by itself when its lifetime is over, and takes at most
// maxConnections connections (later ones are closed unanswered).
class LoopbackHttpServer {
 public:
  using Handler = std::function<void(HttpConnection&)>;
  struct Options {
    // One thread per connection, so that a slow answer holds up no other;
    // otherwise connections are answered one at a time.
    bool threadPerConnection = false;
    int maxConnections = 1 << 20;
    std::chrono::milliseconds lifetime{std::chrono::seconds(60)};
  };

  explicit LoopbackHttpServer(Handler handler) : LoopbackHttpServer(std::move(handler), Options{}) {}
  LoopbackHttpServer(Handler handler, Options options) : handler_(std::move(handler)), options_(options) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 64);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptAll(); });
  }

  // Answers GETs from a table of paths, everything else with a 404.
  explicit LoopbackHttpServer(std::map<std::string, std::string> files)
      : LoopbackHttpServer(fromTable(std::move(files)), Options{}) {}

  ~LoopbackHttpServer() {
    stopping_ = true;
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    close(listener_);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int connectionsSeen() const { return seen_; }

 private:
  static Handler fromTable(std::map<std::string, std::string> files) {
    auto table = std::make_shared<const std::map<std::string, std::string>>(std::move(files));
    return [table](HttpConnection& connection) {
      const auto it = table->find(connection.path());
      if (it == table->end()) {
        connection.reply(404, "Not Found", "not here");
      } else {
        connection.reply(200, "OK", it->second);
      }
    };
  }

  void acceptAll() {
    const auto end = std::chrono::steady_clock::now() + options_.lifetime;
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 50) <= 0) continue;
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      if (seen_ >= options_.maxConnections) {
        close(client);
        continue;
      }
      ++seen_;
      if (options_.threadPerConnection) {
        connections_.emplace_back([this, client] { answer(client); });
      } else {
        answer(client);
      }
    }
  }

  void answer(int client) {
    HttpConnection connection(client, stopping_);
    handler_(connection);
  }

  Handler handler_;
  Options options_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> seen_{0};
  std::thread acceptor_;
  std::vector<std::thread> connections_;  // only the acceptor adds, and it is joined first
};

}  // namespace gm::test
