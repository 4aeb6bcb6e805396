/*
 * Sends each line to standard error, when echo is on and the level is high enough, and then to the
 * registered sinks, under one mutex that also guards the sink list and the echo settings.
 * LogCapture is built on top as such a sink: it registers itself, stores the lines it receives and
 * answers questions about them.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/core/LogCapture.h"

namespace gm {
namespace {

struct LogSinks {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool echo = true;
  LogLevel echoLevel = LogLevel::Debug;
};

// Built on first use, so logging from the initialisation of another static object finds it ready.
LogSinks& logSinks() {
  static LogSinks sinks;
  return sinks;
}

}  // namespace

void Log::debug(std::string_view text) { write(LogLevel::Debug, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
  LogSinks& s = logSinks();
  const LogLine line{level, std::string(text)};
  std::lock_guard lock(s.mutex);
  if (s.echo && level >= s.echoLevel) {
    std::fprintf(stderr, "%s %s\n", level == LogLevel::Error ? "[error]" : "[debug]", line.text.c_str());
  }
  // Sinks run with the mutex held, so a sink must not log, or add or remove sinks: the mutex is
  // not recursive.
  for (auto& [id, sink] : s.sinks) sink(line);
}

int Log::addSink(Sink sink) {
  LogSinks& s = logSinks();
  std::lock_guard lock(s.mutex);
  const int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::removeSink(int id) {
  LogSinks& s = logSinks();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::setEcho(bool echo) {
  LogSinks& s = logSinks();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

void Log::setEchoLevel(LogLevel lowest) {
  LogSinks& s = logSinks();
  std::lock_guard lock(s.mutex);
  s.echoLevel = lowest;
}

LogCapture::LogCapture() : sinkId_(Log::addSink([this](const LogLine& line) { lines_.push_back(line); })) {}

// Removal takes the same mutex as write, so once it returns no sink call can reach this object.
LogCapture::~LogCapture() { Log::removeSink(sinkId_); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

int LogCapture::count(std::string_view text) const {
  int n = 0;
  // Only a line equal to the whole text counts, while containsError accepts a fragment.
  for (const LogLine& line : lines_) n += line.text == text ? 1 : 0;
  return n;
}

bool LogCapture::containsError(std::string_view fragment) const {
  for (const LogLine& line : lines_) {
    if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> LogCapture::texts() const {
  std::vector<std::string> out;
  out.reserve(lines_.size());
  for (const LogLine& line : lines_) out.push_back(line.text);
  return out;
}

}  // namespace gm
