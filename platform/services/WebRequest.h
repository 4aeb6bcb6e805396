#pragma once
#include <atomic>
#include <string>

#include "platform/services/WebResult.h"

namespace gm {

// One GET in flight. A task waits with waitUntil([r] { return r->isDone(); })
// and then reads result(); nothing blocks the frame.
class WebRequest {
 public:
  explicit WebRequest(std::string url) : url_(std::move(url)) {}

  const std::string& url() const { return url_; }
  bool isDone() const { return done_.load(std::memory_order_acquire); }
  // Valid once isDone(); Pending before.
  const WebResult& result() const { return isDone() ? result_ : pending_; }
  // The transfer stops soon after; the result is then Cancelled.
  void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  bool cancelRequested() const { return cancelled_.load(std::memory_order_relaxed); }

  // Called once by the client's thread.
  void finish(WebResult result) {
    result_ = std::move(result);
    done_.store(true, std::memory_order_release);
  }

 private:
  std::string url_;
  WebResult result_;
  WebResult pending_;
  std::atomic<bool> done_{false};
  std::atomic<bool> cancelled_{false};
};

}  // namespace gm
