/*
 * Exchanges NUL-ended JSON messages with the browser and sorts what comes back into answers and
 * events. Nothing reads in the background: bytes are taken in only while a caller is in call(),
 * waitForEvent() or pump(), all of which go through readUntil(). A call therefore also files
 * events that arrive before its answer, and a later waitForEvent() finds them by index, since
 * events are never removed.
 */
#include "tests/browser/DevToolsPipe.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace gm::test {

DevToolsPipe::DevToolsPipe(int toBrowser, int fromBrowser) : toBrowser_(toBrowser), fromBrowser_(fromBrowser) {}

DevToolsPipe::~DevToolsPipe() {
  if (toBrowser_ >= 0) close(toBrowser_);
  if (fromBrowser_ >= 0) close(fromBrowser_);
}

nlohmann::json DevToolsPipe::call(const std::string& method, const nlohmann::json& params, const std::string& sessionId,
                                  std::chrono::milliseconds timeout) {
  const long id = nextId_++;
  nlohmann::json message{{"id", id}, {"method", method}, {"params", params}};
  if (!sessionId.empty()) message["sessionId"] = sessionId;
  send(message);
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    // Answers are matched by id, not by order, so a late answer to a call that timed out is not
    // mistaken for this one.
    const auto found = std::find_if(answers_.begin(), answers_.end(),
                                    [id](const nlohmann::json& answer) { return answer.value("id", -1L) == id; });
    if (found != answers_.end()) {
      const nlohmann::json answer = std::move(*found);
      answers_.erase(found);
      if (answer.contains("error")) throw DevToolsError(method + " failed: " + answer["error"].dump());
      return answer.value("result", nlohmann::json::object());
    }
    if (!readUntil(deadline)) {
      throw DevToolsError(method + (open() ? " got no answer in time" : " got no answer: the browser closed its pipe"));
    }
  }
}

long DevToolsPipe::waitForEvent(const EventCheck& check, std::size_t from, std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  for (std::size_t next = from;;) {
    // Events already filed are checked before any reading; `next` then carries on, so the check
    // sees each event once.
    for (; next < events_.size(); ++next) {
      if (check(events_[next])) return static_cast<long>(next);
    }
    if (!readUntil(deadline)) return -1;
  }
}

void DevToolsPipe::send(const nlohmann::json& message) {
  std::string bytes = message.dump();
  // The NUL can only be the end mark, because dump() escapes control characters inside strings.
  bytes.push_back('\0');
  for (std::size_t sent = 0; sent < bytes.size();) {
    const ssize_t n = write(toBrowser_, bytes.data() + sent, bytes.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw DevToolsError("the browser's pipe does not take commands any more");
    // A pipe may take part of the message: if 60 of 100 bytes go, the next write starts at offset
    // 60.
    sent += static_cast<std::size_t>(n);
  }
}

bool DevToolsPipe::readUntil(Clock::time_point deadline) {
  std::array<char, 65536> buffer{};
  while (fromBrowser_ >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd waiting{fromBrowser_, POLLIN, 0};
    // Clamped at 0 because a negative timeout makes poll() wait without limit; at 0 it still
    // reports data already there.
    const int ready = poll(&waiting, 1, static_cast<int>(std::max<long long>(left, 0)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = read(fromBrowser_, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fromBrowser_);
      // Marks the pipe as closed, which open() reports and the destructor checks so as not to
      // close it twice.
      fromBrowser_ = -1;
      return false;
    }
    pending_.append(buffer.data(), static_cast<std::size_t>(n));
    bool filed = false;
    // One read may hold several messages or part of one; an unfinished tail stays in pending_ for
    // the next read.
    for (std::size_t end = pending_.find('\0'); end != std::string::npos; end = pending_.find('\0')) {
      file(pending_.substr(0, end));
      pending_.erase(0, end + 1);
      filed = true;
    }
    if (filed) return true;
  }
  return false;
}

void DevToolsPipe::file(const std::string& text) {
  nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
  if (message.is_discarded())
    throw DevToolsError("the browser sent a message that is not JSON: " + text.substr(0, 200));
  // Only answers carry the id of a command; a message without one is an event.
  if (message.contains("id")) {
    answers_.push_back(std::move(message));
  } else {
    events_.push_back(std::move(message));
  }
}

}  // namespace gm::test
