#pragma once
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/LoopbackHttpServer.h"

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

  PromotionServer() = default;
  PromotionServer(const PromotionServer&) = delete;
  PromotionServer& operator=(const PromotionServer&) = delete;

  void set(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
  }
  std::string base() const { return server_.url("/"); }
  int requestsFor(const std::string& path) {
    std::lock_guard lock(mutex_);
    return requests_[path];
  }

 private:
  void answer(gm::test::HttpConnection& connection) {
    Answer reply{404, "not here", Mode::Whole};
    {
      std::lock_guard lock(mutex_);
      ++requests_[connection.path()];
      if (const auto it = answers_.find(connection.path()); it != answers_.end()) reply = it->second;
    }
    using gm::test::HttpConnection;
    switch (reply.mode) {
      case Mode::Whole:
        connection.reply(reply.status, "Answer", reply.body);
        return;
      case Mode::Redirect:
        connection.reply(reply.status, "Answer", "", "Location: " + reply.body + "\r\n");
        return;
      case Mode::Trickle:
        // One byte at a time, quickly enough that no stall timer fires.
        if (!connection.send(HttpConnection::head(reply.status, "Answer", "Content-Length: 100000\r\n"))) return;
        for (int i = 0; i < 200 && !connection.stopping() && connection.send("x"); ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return;
      case Mode::Endless: {
        if (!connection.send(HttpConnection::head(reply.status, "Answer"))) return;
        const std::string chunk(64 * 1024, 'z');
        for (int i = 0; i < 4096 && !connection.stopping() && connection.send(chunk); ++i) {
        }
        return;
      }
    }
  }

  std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> requests_;
  gm::test::LoopbackHttpServer server_{[this](gm::test::HttpConnection& connection) { answer(connection); },
                                       {.lifetime = std::chrono::seconds(60)}};  // last: stops first
};

}  // namespace adstest
