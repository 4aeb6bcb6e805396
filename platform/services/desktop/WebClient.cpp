/*
 * Queues GET requests from callers and runs them on one worker thread over a single libcurl multi
 * handle. get only appends a request to queue_ and wakes the worker; run turns queued requests
 * into WebTransfers, drives them together and finishes each request with its outcome. mutex_
 * guards the queue. The destructor sets stopping_, joins the worker and only then frees the multi
 * handle the worker uses.
 */
#include "platform/services/WebClient.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/services/desktop/CurlLibrary.h"
#include "platform/services/desktop/WebTransfer.h"

namespace gm {
namespace {

const WebResult kCancelled{WebResult::Status::Cancelled, 0, {}, "cancelled"};

// Up to maxParallel transfers that move; stalled ones (a server that sends
// nothing) hold no place, up to four times maxParallel running in all.
bool mayStartAnother(const std::vector<std::unique_ptr<WebTransfer>>& running, int maxParallel) {
  // A new transfer counts as moving for its first second. With maxParallel 4, 2 moving and 13
  // stalled let one more start; at 16 in all nothing starts, however many are stalled.
  const auto now = std::chrono::steady_clock::now();
  const auto moving = std::count_if(running.begin(), running.end(), [&](const auto& t) { return !t->stalled(now); });
  return moving < maxParallel && static_cast<int>(running.size()) < 4 * maxParallel;
}

}  // namespace

WebClient::WebClient(Limits limits) : limits_(limits) {
  limits_.maxParallel = std::max(1, limits_.maxParallel);
  curl_ = CurlLibrary::get(noCurl_);
  if (curl_ != nullptr) multi_ = curl_->multiInit();
  thread_ = std::thread([this] { run(); });
}

WebClient::~WebClient() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so the worker cannot test its wait condition, miss the change and then
    // sleep through the notify.
    stopping_ = true;
  }
  wake_.notify_one();
  if (multi_ != nullptr) curl_->multiWakeup(static_cast<CURLM*>(multi_));
  thread_.join();
  if (multi_ != nullptr) curl_->multiCleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<WebRequest> WebClient::get(std::string url) {
  auto request = std::make_shared<WebRequest>(std::move(url));
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(request);
  }
  // The worker sleeps on wake_ when nothing is running and in multiPoll when something is, so both
  // are woken.
  wake_.notify_one();
  if (multi_ != nullptr) curl_->multiWakeup(static_cast<CURLM*>(multi_));
  return request;
}

WebClient& WebClient::shared() {
  static WebClient client;
  return client;
}

void WebClient::run() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::vector<std::unique_ptr<WebTransfer>> running;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      // Blocks only when idle: running transfers move on only through the curl calls below.
      if (running.empty()) wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) {
        for (auto& waiting : queue_) waiting->finish(kCancelled);
        queue_.clear();
        break;
      }
      while (!queue_.empty() && multi == nullptr) {
        queue_.front()->finish(WebResult{WebResult::Status::NetworkError, 0, {}, noCurl_});
        queue_.pop_front();
      }
      while (!queue_.empty() && mayStartAnother(running, limits_.maxParallel)) {
        auto transfer =
            std::make_unique<WebTransfer>(*curl_, std::move(queue_.front()), limits_, stopping_, heldBytes_);
        queue_.pop_front();
        if (transfer->handle() == nullptr) {
          transfer->request().finish(WebResult{WebResult::Status::NetworkError, 0, {}, "could not start a transfer"});
          continue;
        }
        curl_->multiAddHandle(multi, transfer->handle());
        running.push_back(std::move(transfer));
      }
    }
    int active = 0;
    curl_->multiPerform(multi, &active);
    int left = 0;
    while (CURLMsg* message = curl_->multiInfoRead(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto it = std::find_if(running.begin(), running.end(),
                                   [&](const auto& t) { return t->handle() == message->easy_handle; });
      if (it == running.end()) continue;
      // The message belongs to curl and may not outlive multiRemoveHandle, so the code is copied
      // out first.
      const int code = message->data.result;
      curl_->multiRemoveHandle(multi, (*it)->handle());
      (*it)->request().finish((*it)->result(code));
      running.erase(it);
    }
    if (!running.empty()) curl_->multiPoll(multi, nullptr, 0, 200, nullptr);
  }
  // Each handle leaves the multi handle before running is destroyed, which cleans the handles up.
  for (auto& transfer : running) {
    curl_->multiRemoveHandle(multi, transfer->handle());
    transfer->request().finish(kCancelled);
  }
}

}  // namespace gm
