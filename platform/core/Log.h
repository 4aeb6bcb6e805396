#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

enum class LogLevel { Debug, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Process-wide log. Lines go to every registered sink and, unless echo is off,
// to standard error; the quoted game log lines are asserted through LogCapture.
class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void debug(std::string_view text);
  static void error(std::string_view text);
  static void write(LogLevel level, std::string_view text);

  static int addSink(Sink sink);
  static void removeSink(int id);
  static void setEcho(bool echo);
  // Lines below this level reach the sinks but are not echoed; debug by default,
  // so tests and headless runs see everything unless the app says otherwise.
  static void setEchoLevel(LogLevel lowest);
};

}  // namespace gm
