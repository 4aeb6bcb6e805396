/*
 * Downloads whole files on one worker thread. get queues a request and wakes the thread; run takes
 * requests in the order they came, one at a time, and fetch performs each as a blocking libcurl
 * transfer. During the transfer, curl's callbacks gather the body and watch for cancellation. The
 * mutex guards the queue, and the finished result reaches the caller through the shared
 * WebRequest.
 */
#include "platform/services/WebClient.h"

#include <curl/curl.h>

#include <mutex>

namespace gm {
namespace {

// State the curl callbacks share with fetch. It lives on fetch's stack for one transfer, and its
// pointers are borrowed.
struct Transfer {
  WebRequest* request;
  const std::atomic<bool>* stopping;
  std::size_t maxBytes;
  std::vector<std::uint8_t> body;
  bool tooLarge = false;
};

// Taking fewer bytes than offered makes curl fail with a general write error, so tooLarge records
// the real reason for fetch.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // aborts the transfer
  }
  transfer->body.insert(transfer->body.end(), data, data + bytes);
  return bytes;
}

// A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, for one cancelled request as
// well as for the client shutting down.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* transfer = static_cast<Transfer*>(user);
  return transfer->request->cancelRequested() || transfer->stopping->load() ? 1 : 0;
}

// Global set-up must happen once before curl is used; call_once covers clients built on several
// threads at the same time.
void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebClient::WebClient(Limits limits) : limits_(limits) {
  initialiseCurlOnce();
  thread_ = std::thread([this] { run(); });
}

WebClient::~WebClient() {
  {
    // The flag is atomic for the progress callback, yet it is set under the mutex: otherwise run
    // could test it, miss the notification and then sleep forever, and join would hang.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

std::shared_ptr<WebRequest> WebClient::get(std::string url) {
  auto request = std::make_shared<WebRequest>(std::move(url));
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(request);
  }
  wake_.notify_one();
  return request;
}

WebClient& WebClient::shared() {
  static WebClient client;
  return client;
}

void WebClient::run() {
  for (;;) {
    std::shared_ptr<WebRequest> request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) {
        // Waiting requests are finished too, or a task polling isDone() on one would never go on.
        for (auto& waiting : queue_) waiting->finish(WebResult{WebResult::Status::Cancelled, 0, {}, "cancelled"});
        queue_.clear();
        return;
      }
      request = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs outside the lock, so get does not block while a transfer is under way.
    request->finish(fetch(*request));
  }
}

WebResult WebClient::fetch(WebRequest& request) {
  WebResult result;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return WebResult{WebResult::Status::NetworkError, 0, {}, "could not start a transfer"};
  Transfer transfer{&request, &stopping_, limits_.maxBytes, {}, false};
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, request.url().c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects have their own protocol list, which keeps a server from sending the transfer on to
  // another scheme.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Keeps curl from using signals for timeouts, which do not mix with threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits_.connectSeconds);
  // Below one byte a second for stallSeconds counts as stalled; a slow but steady transfer goes
  // on.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits_.stallSeconds);
  // Stops early when the server announces the size; receive enforces the same cap on what really
  // arrives.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Gravmoor");
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // curl calls the progress function only when this is switched off, so cancelling depends on it.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.httpCode);
  curl_easy_cleanup(curl);

  if (code == CURLE_ABORTED_BY_CALLBACK) {
    result.status = WebResult::Status::Cancelled;
    result.error = "cancelled";
  } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    // Tested before the general failure, because an abort by receive also arrives as an error
    // code. An answer such as 404 is a completed transfer to curl, so the HTTP status is looked at
    // last and its body is dropped.
    result.status = WebResult::Status::NetworkError;
    result.error = "the file is larger than " + std::to_string(limits_.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    result.status = WebResult::Status::NetworkError;
    result.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
  } else if (result.httpCode >= 400) {
    result.status = WebResult::Status::HttpError;
    result.error = "HTTP error " + std::to_string(result.httpCode);
  } else {
    result.status = WebResult::Status::Success;
    result.body = std::move(transfer.body);
  }
  return result;
}

}  // namespace gm
