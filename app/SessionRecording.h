#pragma once
#include <atomic>
#include <filesystem>
#include <string>

#include "platform/input/RecordedSession.h"

struct GameOptions;

namespace gm {
class Engine;
class InputRecorder;
}  // namespace gm

// Every desktop session is recorded as it runs (InputRecorder). It is written
// to --record FILE when the session ends; and when the game meets an error
// (an error log line, a fault caught at the top, a fatal signal such as a
// failed assertion), what is recorded so far is written at once, to FILE or,
// without --record or when FILE refuses it, into the data folder under a name
// of its own (ErrorRecordingFiles), and a line says where: a bug report is one file.
class SessionRecording {
 public:
  SessionRecording(gm::Engine& engine, const GameOptions& options, const gm::RecordedSession& session);
  ~SessionRecording();
  SessionRecording(const SessionRecording&) = delete;
  SessionRecording& operator=(const SessionRecording&) = delete;

  // A fault caught at the top: the recording so far is written and the line says where.
  void stoppedOnError(const std::string& what);
  // The session is over: the whole recording goes to --record's file, and to
  // the error file again if one was written; false when --record's file could not be.
  bool finish(const gm::Engine& engine);
  // Between frames: writes the recording so far once an error line was logged.
  void writeAfterError();

 private:
  bool write(const std::filesystem::path& file, const std::string& endState);
  void writeOnError(const std::string& why);
  void installSignalHandlers();
  void keepInDataFolder(const std::string& endState, const std::string& error);

  gm::InputRecorder* recorder_;
  std::filesystem::path recordFile_;
  std::filesystem::path dataFolderFile_;  // this session's error recording in the data folder
  std::filesystem::path errorFile_;       // where an error writes: recordFile_ until it refuses, or the data folder's
  int sink_ = -1;
  std::atomic<bool> errorLogged_{false};  // set by the log sink, from any thread
  bool errorWritten_ = false;
  std::atomic<bool> writing_{false};  // read by the log sink, from any thread
};
