#include "app/SessionRecording.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/ErrorRecordingFiles.h"
#include "app/GameOptions.h"
#include "app/RecordingFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/SessionSnapshot.h"
#include "platform/services/Application.h"

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

// One place the fatal-signal handler may write to, made before any frame: it may not allocate.
struct SignalTarget {
  char partial[4096] = {};
  char file[4096] = {};
  char line[8600] = {};
};

// FILE, then the data folder; or only the data folder.
struct SignalRecording {
  const gm::InputRecorder* recorder = nullptr;
  SignalTarget targets[2];
  int count = 0;
};
SignalRecording signalRecording;

bool writeOnSignal(const gm::InputRecorder& recorder, const SignalTarget& target) {
  const int fd = ::open(target.partial, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  recorder.writeRaw(fd);
  ::close(fd);
  if (::rename(target.partial, target.file) != 0) {
    ::unlink(target.partial);
    return false;
  }
  const ssize_t ignored = ::write(STDERR_FILENO, target.line, std::strlen(target.line));
  (void)ignored;
  return true;
}

void onFatalSignal(int signal) {
  const SignalRecording& r = signalRecording;
  for (int i = 0; r.recorder != nullptr && i < r.count; ++i) {
    if (writeOnSignal(*r.recorder, r.targets[i])) break;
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

void prepareTarget(SignalTarget& target, const std::filesystem::path& file, const std::string& line) {
  copyInto(target.file, sizeof target.file, file.string());
  // A short name beside the file: the file's own name plus a suffix may pass the limit on a name.
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  copyInto(target.partial, sizeof target.partial, (folder / ".gravmoor-rec.partial").string());
  copyInto(target.line, sizeof target.line, line);
}

}  // namespace

SessionRecording::SessionRecording(gm::Engine& engine, const GameOptions& options, const gm::RecordedSession& session)
    : recordFile_(options.record) {
  recorder_ = &engine.addSystem<gm::InputRecorder>(session, gm::Application::platform(), engine.config().frameDelta);
  engine.addSystem<ErrorWatch>(*this);
  keepNewestErrorRecordings(gm::Application::dataFolder());  // what fatal signals left last time
  dataFolderFile_ = newErrorRecordingFile(gm::Application::dataFolder());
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
  const std::string stopped = "gravmoor: stopped by a fatal signal; ";
  const std::string inDataFolder = "the recording so far is in " + dataFolderFile_.string() + "\n";
  signalRecording.count = 0;
  if (errorFile_ != dataFolderFile_) {
    prepareTarget(signalRecording.targets[signalRecording.count++], errorFile_,
                  stopped + "the recording so far is in " + errorFile_.string() + "\n");
  }
  const std::string refused =
      errorFile_ != dataFolderFile_ ? "could not write " + errorFile_.string() + "; " : std::string();
  prepareTarget(signalRecording.targets[signalRecording.count++], dataFolderFile_, stopped + refused + inDataFolder);
  signalRecording.recorder = recorder_;
  for (const int signal : kFatalSignals) std::signal(signal, onFatalSignal);
}

bool SessionRecording::write(const std::filesystem::path& file, const std::string& endState) {
  writing_ = true;  // a failure to write is said here, not taken for another error
  std::string error;
  const bool written = writeRecordingFile(file, recorder_->text(endState), error);
  if (!written) gm::Log::error("Recording: could not write " + file.string() + " (" + error + ")");
  writing_ = false;
  return written;
}

// FILE refusing the write sends this and every later error recording to the data folder, in one line.
void SessionRecording::writeOnError(const std::string& why) {
  writing_ = true;
  const std::string text = recorder_->text();
  std::string error;
  std::string refused;
  bool written = writeRecordingFile(errorFile_, text, error);
  if (!written && errorFile_ != dataFolderFile_) {
    refused = "could not write " + errorFile_.string() + " (" + error + "); ";
    errorFile_ = dataFolderFile_;
    installSignalHandlers();
    written = writeRecordingFile(errorFile_, text, error);
  }
  if (written) {
    if (errorFile_ == dataFolderFile_) keepNewestErrorRecordings(dataFolderFile_.parent_path());
    gm::Log::error("Recording: " + why + "; " + refused + "the recording so far is in " + errorFile_.string());
  } else {
    gm::Log::error("Recording: " + why + "; " + refused + "could not write " + errorFile_.string() + " (" + error +
                   ")");
  }
  writing_ = false;
}

void SessionRecording::writeAfterError() {
  if (errorWritten_ || !errorLogged_) return;
  errorWritten_ = true;
  writeOnError("an error was logged");
}

void SessionRecording::stoppedOnError(const std::string& what) {
  gm::Log::error("gravmoor: stopped on an error: " + what);
  errorWritten_ = true;
  writeOnError("the game stopped on an error");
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
  // The error's file again, whole and with its end; the data folder's already has it when FILE refused.
  if (ok && errorWritten_ && errorFile_ != recordFile_) write(errorFile_, end);
  return ok;
}

// --record's file refused the whole recording at the end: the session is not lost, it goes to the data folder.
void SessionRecording::keepInDataFolder(const std::string& endState, const std::string& error) {
  const std::string failed = "Recording: could not write " + recordFile_.string() + " (" + error + ")";
  std::string kept;
  writing_ = true;
  const bool inDataFolder = writeRecordingFile(dataFolderFile_, recorder_->text(endState), kept);
  if (inDataFolder) keepNewestErrorRecordings(dataFolderFile_.parent_path());
  writing_ = false;
  gm::Log::error(inDataFolder ? failed + "; the recording is in " + dataFolderFile_.string() : failed);
}
