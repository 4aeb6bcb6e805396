/*
 * Collects log lines in memory, in the order written, by acting as a log sink from construction to
 * destruction.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace gm {

// Records every log line written while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  // Not copyable, because the registered sink holds the address of this object.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  int count(std::string_view text) const;
  bool containsError(std::string_view fragment) const;
  std::vector<std::string> texts() const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sinkId_;
};

}  // namespace gm
