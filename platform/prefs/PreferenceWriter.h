#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/prefs/PreferenceDatabase.h"

namespace gm {

// Commits the handed-over frame batches on a thread of its own, so the frame
// never waits for the disk; where there are no threads (the browser), at the
// end of the frame that handed them over. A frame's changes always share one
// transaction; frames that queued up while the disk was busy are committed
// together. A commit the disk refuses (full, for one) is kept and tried again
// with a growing pause, and at once when someone saves; the failure is
// reported once, and so is the first commit that works again.
class PreferenceWriter {
 public:
  enum class CommitMode { OwnThread, EndOfFrame };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static constexpr CommitMode kDefaultMode = CommitMode::EndOfFrame;
#else
  static constexpr CommitMode kDefaultMode = CommitMode::OwnThread;
#endif

  explicit PreferenceWriter(std::unique_ptr<PreferenceDatabase> database, CommitMode mode = kDefaultMode);
  ~PreferenceWriter();  // commits what was handed over (one last try), then stops
  PreferenceWriter(const PreferenceWriter&) = delete;
  PreferenceWriter& operator=(const PreferenceWriter&) = delete;

  // Returns the batch's number, for waitDurable. Without a thread the batch
  // is committed before this returns, unless a refused commit waits for its
  // retry time.
  std::uint64_t submit(PreferenceBatch batch);
  // End of a frame with nothing handed over: without a thread, a refused
  // commit whose pause is over is tried again here.
  void endFrame();
  // Tries to commit everything up to `sequence` now; true once it is on
  // disk, false when the disk refused it this time.
  bool waitDurable(std::uint64_t sequence);
  std::uint64_t lastSubmitted() const;
  // The number of the last batch on disk; it grows with every commit that works.
  std::uint64_t lastCommitted() const;
  // True while commits fail (the values live on in memory meanwhile).
  bool failed() const;

  static constexpr std::chrono::milliseconds kFirstRetry{250};
  static constexpr std::chrono::milliseconds kLongestRetry{30000};

 private:
  using Clock = std::chrono::steady_clock;
  bool shouldWake() const;
  bool hasWork() const;  // batches to commit, or a file still to open
  bool ownThread() const { return thread_.joinable(); }
  void run();
  void commitIfDue(std::unique_lock<std::mutex>& lock);
  void commitPending(std::unique_lock<std::mutex>& lock);

  std::unique_ptr<PreferenceDatabase> database_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable durable_;
  std::vector<PreferenceBatch> queue_;    // handed over, not yet tried
  std::vector<PreferenceBatch> pending_;  // the committer's: tried and refused, kept for the retry
  std::uint64_t submitted_ = 0;
  std::uint64_t committed_ = 0;
  std::uint64_t attemptedThrough_ = 0;  // the last batch the latest attempt covered
  std::uint64_t attempts_ = 0;
  bool urgent_ = false;  // a save is waiting: try now, whatever the pause
  bool failing_ = false;
  bool stopping_ = false;
  Clock::duration retryPause_ = kFirstRetry;
  Clock::time_point retryAt_{};
  std::thread thread_;  // not joinable when committing at the end of the frame
};

}  // namespace gm
