#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace adstest {

// A promotion server on 127.0.0.1 (an ephemeral port) for one test. Each path
// answers in one way; anything else is a 404. It serves one connection at a
// time and stops with the test, or by itself after a minute.
class PromotionServer {
 public:
  enum class Mode { Whole, Trickle, Endless, Redirect };
  struct Answer {
    int status = 200;
    std::string body;  // the Location for a redirect
    Mode mode = Mode::Whole;
  };

  PromotionServer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~PromotionServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
  }
  PromotionServer(const PromotionServer&) = delete;
  PromotionServer& operator=(const PromotionServer&) = delete;

  void set(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int requestsFor(const std::string& path) {
    std::lock_guard lock(mutex_);
    return requests_[path];
  }

 private:
  void serve() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 50) <= 0) continue;
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      answer(client);
      close(client);
    }
  }

  std::string readPath(int client) {
    std::string request;
    char buffer[2048];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
  }

  bool sendAll(int client, const std::string& bytes) {
    return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  void answer(int client) {
    const std::string path = readPath(client);
    Answer reply{404, "not here", Mode::Whole};
    {
      std::lock_guard lock(mutex_);
      ++requests_[path];
      if (const auto it = answers_.find(path); it != answers_.end()) reply = it->second;
    }
    const std::string status = "HTTP/1.1 " + std::to_string(reply.status) + " Answer\r\nConnection: close\r\n";
    switch (reply.mode) {
      case Mode::Whole:
        sendAll(client, status + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body);
        return;
      case Mode::Redirect:
        sendAll(client, status + "Location: " + reply.body + "\r\nContent-Length: 0\r\n\r\n");
        return;
      case Mode::Trickle:
        // One byte at a time, quickly enough that no stall timer fires.
        if (!sendAll(client, status + "Content-Length: 100000\r\n\r\n")) return;
        for (int i = 0; i < 200 && !stopping_ && sendAll(client, "x"); ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return;
      case Mode::Endless: {
        if (!sendAll(client, status + "\r\n")) return;
        const std::string chunk(64 * 1024, 'z');
        for (int i = 0; i < 4096 && !stopping_ && sendAll(client, chunk); ++i) {
        }
        return;
      }
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> requests_;
  std::thread thread_;
};

}  // namespace adstest
