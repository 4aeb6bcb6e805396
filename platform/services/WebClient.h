#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/WebRequest.h"

namespace gm {

// GETs of whole files over http or https (libcurl), one after another on a
// thread of the client's own.
class WebClient {
 public:
  struct Limits {
    long connectSeconds = 15;
    long stallSeconds = 30;                    // gives up when nothing arrives for this long
    std::size_t maxBytes = 64u * 1024u * 1024u;  // a larger file is an error
  };

  explicit WebClient(Limits limits);
  WebClient() : WebClient(Limits{}) {}
  ~WebClient();  // transfers still running are cancelled
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  std::shared_ptr<WebRequest> get(std::string url);

  static WebClient& shared();

 private:
  void run();
  WebResult fetch(WebRequest& request);

  Limits limits_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<WebRequest>> queue_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace gm
