/*
 * Sets up a curl easy handle for one GET, gathers the body in memory under two size limits and
 * turns the outcome into a WebResult. While the transfer runs, curl calls receive with data and
 * progress to ask whether to go on, both with this object as user data. A refused chunk is
 * recorded in a flag, because curl itself reports just a failed write, and result reads the flags
 * afterwards. The byte count held_ is shared with the client's other transfers.
 */
#include "platform/services/desktop/WebTransfer.h"

#include <algorithm>
#include <string>

namespace gm {

WebTransfer::WebTransfer(const CurlLibrary& library, std::shared_ptr<WebRequest> request, const WebLimits& limits,
                         const std::atomic<bool>& stopping, std::atomic<std::size_t>& held)
    : library_(library),
      request_(std::move(request)),
      limits_(limits),
      stopping_(stopping),
      curl_(library.easyInit()),
      held_(held) {
  // Zero means no separate shared limit: all bodies together then get the room of one.
  if (limits_.maxBytesTogether == 0) limits_.maxBytesTogether = limits_.maxBytes;
  if (curl_ == nullptr) return;
  library_.easySetopt(curl_, CURLOPT_URL, request_->url().c_str());
  library_.easySetopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
  library_.easySetopt(curl_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  library_.easySetopt(curl_, CURLOPT_FOLLOWLOCATION, 1L);
  library_.easySetopt(curl_, CURLOPT_MAXREDIRS, 5L);
  library_.easySetopt(curl_, CURLOPT_NOSIGNAL, 1L);
  library_.easySetopt(curl_, CURLOPT_CONNECTTIMEOUT, limits_.connectSeconds);
  library_.easySetopt(curl_, CURLOPT_TIMEOUT, limits_.totalSeconds);
  // Together with the next option: less than 1 byte a second for stallSeconds ends the transfer as
  // a timeout.
  library_.easySetopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
  library_.easySetopt(curl_, CURLOPT_LOW_SPEED_TIME, limits_.stallSeconds);
  // This works from the length the server announces; receive counts the real bytes, for when none
  // is announced.
  library_.easySetopt(curl_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
  library_.easySetopt(curl_, CURLOPT_USERAGENT, "Gravmoor");
  // Curl keeps pointers to this buffer and to this object, so the object must stay at its address
  // while the handle lives.
  library_.easySetopt(curl_, CURLOPT_ERRORBUFFER, errorText_);
  library_.easySetopt(curl_, CURLOPT_WRITEFUNCTION, receive);
  library_.easySetopt(curl_, CURLOPT_WRITEDATA, this);
  library_.easySetopt(curl_, CURLOPT_XFERINFOFUNCTION, progress);
  library_.easySetopt(curl_, CURLOPT_XFERINFODATA, this);
  // Curl calls progress only when this is off.
  library_.easySetopt(curl_, CURLOPT_NOPROGRESS, 0L);
}

WebTransfer::~WebTransfer() {
  held_ -= body_.size();
  if (curl_ != nullptr) library_.easyCleanup(curl_);
}

std::size_t WebTransfer::receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<WebTransfer*>(user);
  const std::size_t bytes = size * count;
  // body_ never exceeds maxBytes, so the subtraction cannot wrap. With maxBytes 100 and 90 held,
  // 10 more bytes fit and 11 are refused.
  if (bytes > transfer->limits_.maxBytes - transfer->body_.size()) {
    transfer->tooLarge_ = true;
    return 0;  // aborts the transfer
  }
  // The min keeps this subtraction from wrapping below zero if held_ is ever above the limit.
  if (bytes >
      transfer->limits_.maxBytesTogether - std::min(transfer->held_.load(), transfer->limits_.maxBytesTogether)) {
    transfer->tooMuchTogether_ = true;
    return 0;
  }
  transfer->held_ += bytes;
  transfer->body_.insert(transfer->body_.end(), data, data + bytes);
  if (bytes > 0) transfer->lastBytesAt_ = std::chrono::steady_clock::now();
  return bytes;
}

int WebTransfer::progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* transfer = static_cast<WebTransfer*>(user);
  return transfer->request_->cancelRequested() || transfer->stopping_.load() ? 1 : 0;
}

WebResult WebTransfer::result(int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  WebResult result;
  library_.easyGetinfo(curl_, CURLINFO_RESPONSE_CODE, &result.httpCode);
  const std::string curlText = errorText_[0] != '\0' ? errorText_ : library_.easyStrerror(code);
  result.status = WebResult::Status::NetworkError;
  // The flags must be looked at before the general error branch, which would report a refused
  // chunk as a plain write error.
  if (tooMuchTogether_) {
    result.error =
        "the transfers under way would hold more than " + std::to_string(limits_.maxBytesTogether) + " bytes together";
  } else if (code == CURLE_ABORTED_BY_CALLBACK && !tooLarge_) {
    result.status = WebResult::Status::Cancelled;
    result.error = "cancelled";
  } else if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    result.error = "the file is larger than " + std::to_string(limits_.maxBytes) + " bytes";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    result.error = "gave up: " + curlText;
  } else if (code != CURLE_OK) {
    result.error = curlText;
  } else if (result.httpCode >= 300 && result.httpCode < 400) {
    // A redirect that was not followed: no Location, or one curl could not use.
    result.status = WebResult::Status::HttpError;
    result.error = "HTTP " + std::to_string(result.httpCode) + " redirect without a usable Location";
  } else if (result.httpCode < 200 || result.httpCode >= 300) {
    result.status = WebResult::Status::HttpError;
    result.error = "HTTP error " + std::to_string(result.httpCode);
  } else {
    result.status = WebResult::Status::Success;
    held_ -= body_.size();  // the requester holds it now
    result.body = std::move(body_);
    // Left empty so the destructor does not take the same bytes off held_ again.
    body_.clear();
  }
  return result;
}

}  // namespace gm
