#pragma once
#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/services/WebLimits.h"
#include "platform/services/WebRequest.h"

namespace gm {

// One GET as a libcurl easy handle: set up for the limits, collects the body,
// turns curl's outcome into a WebResult.
class WebTransfer {
 public:
  WebTransfer(std::shared_ptr<WebRequest> request, const WebLimits& limits, const std::atomic<bool>& stopping);
  ~WebTransfer();
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;

  CURL* handle() const { return curl_; }
  WebRequest& request() const { return *request_; }
  // Called once curl is done with the handle; `code` is its CURLcode.
  WebResult result(int code);

 private:
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* user);
  static int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

  std::shared_ptr<WebRequest> request_;
  WebLimits limits_;
  const std::atomic<bool>& stopping_;
  CURL* curl_ = nullptr;
  std::vector<std::uint8_t> body_;
  bool tooLarge_ = false;
  char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace gm
