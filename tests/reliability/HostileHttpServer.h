#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gm::test {

// An HTTP server on 127.0.0.1 that misbehaves on purpose, one thread per
// connection so a slow answer holds up no other. Bounded: at most 32
// connections, every answer ends within a few seconds, and everything stops
// with the test.
//   /ok              200 with "fine"
//   /drip            announces 1000 bytes, then sends one every 300 ms
//   /silent          accepts and never answers
//   /redirect-empty  302 with an empty Location
//   /redirect-loop   302 to itself
//   /short           announces 100 bytes, sends 10 and closes
//   /huge            announces a terabyte
//   /garbage         no HTTP at all
//   /close           closes without a word
class HostileHttpServer {
 public:
  HostileHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptAll(); });
  }
  ~HostileHttpServer() {
    stopping_ = true;
    acceptor_.join();
    for (std::thread& t : connections_) t.join();
    close(listener_);
  }
  HostileHttpServer(const HostileHttpServer&) = delete;
  HostileHttpServer& operator=(const HostileHttpServer&) = delete;

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int connectionsSeen() const { return seen_; }

 private:
  static constexpr int kMaxConnections = 32;

  void acceptAll() {
    for (int slice = 0; slice < 300 && !stopping_; ++slice) {  // 30 s at most
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 100) <= 0) continue;
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      if (seen_ >= kMaxConnections) {
        close(client);
        continue;
      }
      ++seen_;
      connections_.emplace_back([this, client] {
        answer(client);
        close(client);
      });
    }
  }

  // Waits in short slices so a stopping test is never held up.
  bool pause(int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 20) {
      if (stopping_) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return !stopping_;
  }

  // Every answer closes its connection, so curl never reuses one the server has dropped.
  void say(int client, std::string text) {
    if (const std::size_t end = text.find("\r\n"); text.starts_with("HTTP/1.1") && end != std::string::npos) {
      text.insert(end, "\r\nConnection: close");
    }
    send(client, text.data(), text.size(), MSG_NOSIGNAL);
  }

  void answer(int client) {
    const std::string path = readPath(client);
    if (path == "/ok") return say(client, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nfine");
    if (path == "/redirect-empty") return say(client, "HTTP/1.1 302 Found\r\nLocation: \r\nContent-Length: 0\r\n\r\n");
    if (path == "/redirect-loop") {
      return say(client, "HTTP/1.1 302 Found\r\nLocation: /redirect-loop\r\nContent-Length: 0\r\n\r\n");
    }
    if (path == "/short") return say(client, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
    if (path == "/huge") return say(client, "HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\nxx");
    if (path == "/garbage") return say(client, std::string("\x16\x03\x01 not http at all\r\n\r\n"));
    if (path == "/close") return;
    if (path == "/silent") {
      pause(5000);
      return;
    }
    if (path == "/drip") {
      say(client, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
      for (int i = 0; i < 20 && pause(300); ++i) say(client, "x");
      return;
    }
    say(client, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
  }

  std::string readPath(int client) {
    std::string request;
    char buffer[2048];
    for (int slice = 0; slice < 50 && request.find("\r\n\r\n") == std::string::npos && request.size() < 16384;
         ++slice) {
      pollfd readable{client, POLLIN, 0};
      if (poll(&readable, 1, 100) <= 0) continue;
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t start = request.find(' ') + 1;
    return start == 0 ? "" : request.substr(start, request.find(' ', start) - start);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> seen_{0};
  std::thread acceptor_;
  std::vector<std::thread> connections_;  // only the acceptor adds, and it is joined first
};

}  // namespace gm::test
