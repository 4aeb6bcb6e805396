/*
 * Serves a fixed table of paths over real sockets so that web client tests need no outside
 * network. The constructor opens the listening socket, learns its port and then starts a thread,
 * which accepts clients and answers them one after another. The destructor raises a flag, waits
 * for that thread and only then closes the socket.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace gm::test {

// A tiny HTTP server on 127.0.0.1 (an ephemeral port) for one test: answers
// GETs from a table of paths, everything else with 404. It stops with the test.
class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(std::map<std::string, std::string> files) : files_(std::move(files)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    // The port was left at zero, so the system picked a free one during bind; getsockname reads
    // back which. url() needs that number.
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because the thread uses the listener and the file table as soon as it runs.
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackHttpServer() {
    stopping_ = true;
    // The thread must end before the listener closes, since it may still be polling it. An idle
    // poll lasts at most 100 ms, which bounds the wait.
    thread_.join();
    close(listener_);
  }
  // The thread holds a pointer to this object, so a copy could not share it.
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void serve() {
    // Bounded: polls in short slices and stops when the test ends or after 20 seconds.
    for (int slice = 0; slice < 200 && !stopping_; ++slice) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 100) <= 0) continue;
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client >= 0) answer(client);
    }
  }

  void answer(int client) {
    std::string request;
    char buffer[2048];
    // A request can arrive in pieces, so reading goes on until the blank line that ends the
    // headers, with a size cap and a stop when the client closes.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    // The path lies between the first two spaces: in "GET /a.zip HTTP/1.1" it starts at 4, the
    // next space is at 10, and the six characters between are "/a.zip".
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const auto it = files_.find(path);
    const std::string body = it == files_.end() ? "not here" : it->second;
    const std::string head = std::string(it == files_.end() ? "HTTP/1.1 404 Not Found" : "HTTP/1.1 200 OK") +
                             "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    const std::string reply = head + body;
    // MSG_NOSIGNAL turns a client that has hung up into a failed send; otherwise SIGPIPE could end
    // the test process.
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
  }

  std::map<std::string, std::string> files_;
  int listener_ = -1;
  int port_ = 0;
  // Written by the destructor's thread and read by the server thread, hence atomic.
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace gm::test
