#include "platform/services/WebClient.h"

#include "platform/core/Log.h"

namespace gm {

// The browser's form: no libcurl and no threads, so no downloads. Each request
// ends at once as a network error, so callers take their usual failure path
// (the cross-promotion stays hidden); the reason is said once.
WebClient::WebClient(Limits limits) : limits_(limits) {}

WebClient::~WebClient() = default;

std::shared_ptr<WebRequest> WebClient::get(std::string url) {
  static bool said = false;
  if (!said) {
    said = true;
    Log::debug("Web: downloads are off in the browser build; " + url + " and later addresses are not fetched");
  }
  auto request = std::make_shared<WebRequest>(std::move(url));
  request->finish(WebResult{WebResult::Status::NetworkError, 0, {}, "downloads are off in the browser build"});
  return request;
}

WebClient& WebClient::shared() {
  static WebClient client;
  return client;
}

void WebClient::run() { (void)multi_; }  // no transfer thread, no curl handle

}  // namespace gm
