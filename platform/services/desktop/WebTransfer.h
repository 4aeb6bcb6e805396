#pragma once
#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/services/WebLimits.h"
#include "platform/services/WebRequest.h"
#include "platform/services/desktop/CurlLibrary.h"

namespace gm {

// One GET as a libcurl easy handle: set up for the limits, collects the body,
// turns curl's outcome into a WebResult.
class WebTransfer {
 public:
  // `held` counts the bytes every transfer of the client holds so far; it stays within limits.maxBytesTogether.
  WebTransfer(const CurlLibrary& library, std::shared_ptr<WebRequest> request, const WebLimits& limits,
              const std::atomic<bool>& stopping, std::atomic<std::size_t>& held);
  ~WebTransfer();
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;

  CURL* handle() const { return curl_; }
  WebRequest& request() const { return *request_; }
  // Called once curl is done with the handle; `code` is its CURLcode.
  WebResult result(int code);
  // Nothing has arrived for a second (or since the start): the transfer
  // waits on its server, and another may go ahead of it.
  bool stalled(std::chrono::steady_clock::time_point now) const { return now - lastBytesAt_ > kStalledAfter; }
  static constexpr std::chrono::seconds kStalledAfter{1};

 private:
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* user);
  static int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

  const CurlLibrary& library_;
  std::shared_ptr<WebRequest> request_;
  WebLimits limits_;
  const std::atomic<bool>& stopping_;
  CURL* curl_ = nullptr;
  std::vector<std::uint8_t> body_;
  std::atomic<std::size_t>& held_;
  bool tooLarge_ = false;
  bool tooMuchTogether_ = false;
  std::chrono::steady_clock::time_point lastBytesAt_ = std::chrono::steady_clock::now();
  char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace gm
