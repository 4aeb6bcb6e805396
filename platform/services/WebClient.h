#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/WebLimits.h"
#include "platform/services/WebRequest.h"

namespace gm {

struct CurlLibrary;

// GETs of whole files over http or https (libcurl), on a thread of the
// client's own. Up to Limits::maxParallel transfers run side by side, each
// with its own total deadline, so one slow server holds up no other request;
// transfers whose servers have sent nothing for a second do not count, so
// stalled ones never hold a request that could go ahead. The bodies being
// received stay within Limits::maxBytesTogether in all.
// Without libcurl on the system every request ends as a network error that
// says so. The browser build has no libcurl and no threads: there every request ends
// at once as a network error, said once in the log.
class WebClient {
 public:
  using Limits = WebLimits;

  explicit WebClient(Limits limits);
  WebClient() : WebClient(Limits{}) {}
  ~WebClient();  // transfers still running are cancelled
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  std::shared_ptr<WebRequest> get(std::string url);

  static WebClient& shared();

 private:
  void run();

  Limits limits_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<WebRequest>> queue_;
  std::atomic<bool> stopping_{false};
  std::atomic<std::size_t> heldBytes_{0};  // the bodies of the running transfers, together
#ifndef __EMSCRIPTEN__
  std::string noCurl_;                 // why libcurl could not be loaded
  const CurlLibrary* curl_ = nullptr;  // libcurl's functions, loaded when the first client is made
#endif
  void* multi_ = nullptr;                  // the curl multi handle, woken when a request comes in
  std::thread thread_;
};

}  // namespace gm
