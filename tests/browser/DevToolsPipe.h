#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gm::test {

// A DevTools command that failed, was refused or got no answer in time.
class DevToolsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The DevTools protocol over Chromium's --remote-debugging-pipe: JSON
// messages, each ended by a NUL byte, written to one descriptor and read
// from the other. Every wait is bounded by a deadline.
class DevToolsPipe {
 public:
  using Clock = std::chrono::steady_clock;
  using EventCheck = std::function<bool(const nlohmann::json&)>;

  // Takes ownership of both descriptors.
  DevToolsPipe(int toBrowser, int fromBrowser);
  ~DevToolsPipe();
  DevToolsPipe(const DevToolsPipe&) = delete;
  DevToolsPipe& operator=(const DevToolsPipe&) = delete;

  // Sends a command (to a page when sessionId is set) and returns its result.
  nlohmann::json call(const std::string& method, const nlohmann::json& params = nlohmann::json::object(),
                      const std::string& sessionId = "", std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // Waits for an event the check accepts among those from index `from` on;
  // returns its index, or -1 when none came before the timeout.
  long waitForEvent(const EventCheck& check, std::size_t from, std::chrono::milliseconds timeout);
  // Reads whatever has arrived without waiting.
  void pump() { readUntil(Clock::now()); }
  const std::vector<nlohmann::json>& events() const { return events_; }
  bool open() const { return fromBrowser_ >= 0; }

 private:
  void send(const nlohmann::json& message);
  // Reads and files messages until one arrives or the deadline passes; false at the deadline or end of the pipe.
  bool readUntil(Clock::time_point deadline);
  void file(const std::string& text);

  int toBrowser_;
  int fromBrowser_;
  long nextId_ = 1;
  std::string pending_;
  std::vector<nlohmann::json> answers_;
  std::vector<nlohmann::json> events_;
};

}  // namespace gm::test
