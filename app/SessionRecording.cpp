#include "app/SessionRecording.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/GameOptions.h"
#include "app/RecordingFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/SessionSnapshot.h"
#include "platform/services/Application.h"

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

// What the fatal-signal handler needs, made before any frame: it may not allocate.
struct SignalRecording {
  const gm::InputRecorder* recorder = nullptr;
  char partial[4096] = {};
  char file[4096] = {};
  char line[4400] = {};
};
SignalRecording signalRecording;

void onFatalSignal(int signal) {
  const SignalRecording& r = signalRecording;
  if (r.recorder != nullptr) {
    const int fd = ::open(r.partial, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      r.recorder->writeRaw(fd);
      ::close(fd);
      if (::rename(r.partial, r.file) == 0) {
        const ssize_t ignored = ::write(STDERR_FILENO, r.line, std::strlen(r.line));
        (void)ignored;
      }
    }
  }
  // The default action (a core, the exit status of the signal) follows.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Between frames, on the frame thread: an error line logged meanwhile writes the recording so far.
class ErrorWatch : public gm::EngineSystem {
 public:
  explicit ErrorWatch(SessionRecording& recording) : recording_(recording) {}
  void endFrame(gm::Engine& engine) override {
    (void)engine;
    recording_.writeAfterError();
  }

 private:
  SessionRecording& recording_;
};

void copyInto(char* to, std::size_t size, const std::string& text) { std::snprintf(to, size, "%s", text.c_str()); }

}  // namespace

std::filesystem::path SessionRecording::errorFileIn(const std::filesystem::path& dataFolder) {
  return dataFolder / "error-recording.json";
}

SessionRecording::SessionRecording(gm::Engine& engine, const GameOptions& options, const gm::RecordedSession& session)
    : recordFile_(options.record) {
  recorder_ = &engine.addSystem<gm::InputRecorder>(session, gm::Application::platform(), engine.config().frameDelta);
  engine.addSystem<ErrorWatch>(*this);
  dataFolderFile_ = errorFileIn(gm::Application::dataFolder());
  errorFile_ = recordFile_.empty() ? dataFolderFile_ : recordFile_;
  sink_ = gm::Log::addSink([this](const gm::LogLine& line) {
    if (line.level == gm::LogLevel::Error && !writing_) errorLogged_ = true;
  });
  installSignalHandlers();
}

SessionRecording::~SessionRecording() {
  gm::Log::removeSink(sink_);
  for (const int signal : kFatalSignals) std::signal(signal, SIG_DFL);
  signalRecording.recorder = nullptr;
}

void SessionRecording::installSignalHandlers() {
  signalRecording.recorder = recorder_;
  copyInto(signalRecording.file, sizeof signalRecording.file, errorFile_.string());
  // A short name beside the file: the file's own name plus a suffix may pass the limit on a name.
  const std::filesystem::path folder = errorFile_.parent_path().empty() ? "." : errorFile_.parent_path();
  copyInto(signalRecording.partial, sizeof signalRecording.partial, (folder / ".gravmoor-rec.partial").string());
  copyInto(signalRecording.line, sizeof signalRecording.line,
           "gravmoor: stopped by a fatal signal; the recording so far is in " + errorFile_.string() + "\n");
  for (const int signal : kFatalSignals) std::signal(signal, onFatalSignal);
}

bool SessionRecording::write(const std::filesystem::path& file, const std::string& endState, const char* why) {
  writing_ = true;  // a failure to write is said here, not taken for another error
  std::string error;
  const bool written = writeRecordingFile(file, recorder_->text(endState), error);
  if (!written) gm::Log::error(std::string("Recording: could not write ") + file.string() + " (" + error + ")");
  if (written && why != nullptr) {
    gm::Log::error(std::string("Recording: ") + why + "; the recording so far is in " + file.string());
  }
  writing_ = false;
  return written;
}

void SessionRecording::writeAfterError() {
  if (errorWritten_ || !errorLogged_) return;
  errorWritten_ = true;
  write(errorFile_, {}, "an error was logged");
}

void SessionRecording::stoppedOnError(const std::string& what) {
  gm::Log::error("gravmoor: stopped on an error: " + what);
  errorWritten_ = true;
  write(errorFile_, {}, "the game stopped on an error");
}

bool SessionRecording::finish(const gm::Engine& engine) {
  const std::string end = gm::sessionSnapshot(engine);
  bool ok = true;
  if (!recordFile_.empty()) {
    std::string error;
    writing_ = true;
    ok = writeRecordingFile(recordFile_, recorder_->text(end), error);
    writing_ = false;
    if (ok) {
      gm::Log::debug("Recording: " + std::to_string(recorder_->frames()) + " frames written to " +
                     recordFile_.string());
    } else {
      keepInDataFolder(end, error);
    }
  }
  if (errorWritten_ && errorFile_ != recordFile_) write(errorFile_, end, nullptr);
  return ok;
}

// --record's file refused the whole recording at the end: the session is not lost, it goes to the data folder.
void SessionRecording::keepInDataFolder(const std::string& endState, const std::string& error) {
  const std::string failed = "Recording: could not write " + recordFile_.string() + " (" + error + ")";
  std::string kept;
  writing_ = true;
  const bool inDataFolder =
      recordFile_ != dataFolderFile_ && writeRecordingFile(dataFolderFile_, recorder_->text(endState), kept);
  writing_ = false;
  gm::Log::error(inDataFolder ? failed + "; the recording is in " + dataFolderFile_.string() : failed);
}
