#include "platform/prefs/PreferenceWriter.h"

#include <algorithm>
#include <map>

#include "platform/core/Log.h"

namespace gm {
namespace {

// Folds a backlog into one batch (the last value of each key wins), so a
// long outage keeps one entry a key, not one a frame.
void foldBacklog(std::vector<PreferenceBatch>& batches) {
  constexpr std::size_t kFoldAbove = 32;
  // 32 batches stay as they are; 33 become one.
  if (batches.size() <= kFoldAbove) return;
  PreferenceBatch folded;
  std::map<std::string, PreferenceValue> latest;
  for (PreferenceBatch& batch : batches) {
    if (batch.clearFirst) {
      // The clear removes everything earlier, so those changes are dropped. A key deleted later
      // stays in the map as monostate, because the file may still hold its row.
      folded.clearFirst = true;
      latest.clear();
    }
    for (PreferenceChange& change : batch.changes) latest[change.key] = std::move(change.value);
  }
  for (auto& [key, value] : latest) folded.changes.push_back(PreferenceChange{key, std::move(value)});
  batches.clear();
  batches.push_back(std::move(folded));
}

}  // namespace

PreferenceWriter::PreferenceWriter(std::unique_ptr<PreferenceDatabase> database, CommitMode mode)
    : database_(std::move(database)) {
  // A file not open yet (a full disk at start-up) is retried as a refused commit is.
  if (!database_->isOpen()) {
    failing_ = true;
    retryAt_ = Clock::now() + retryPause_;
  }
  if (mode == CommitMode::OwnThread) thread_ = std::thread([this] { run(); });
}

PreferenceWriter::~PreferenceWriter() {
  if (!ownThread()) {
    std::unique_lock lock(mutex_);
    if (hasWork()) commitPending(lock);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

std::uint64_t PreferenceWriter::submit(PreferenceBatch batch) {
  std::uint64_t sequence = 0;
  {
    std::unique_lock lock(mutex_);
    sequence = ++submitted_;
    queue_.push_back(std::move(batch));
    if (!ownThread()) {
      commitIfDue(lock);
      return sequence;
    }
  }
  wake_.notify_one();
  return sequence;
}

void PreferenceWriter::endFrame() {
  if (ownThread()) return;
  std::unique_lock lock(mutex_);
  if (hasWork()) commitIfDue(lock);
}

bool PreferenceWriter::hasWork() const { return !queue_.empty() || !pending_.empty() || !database_->isOpen(); }

// Without a thread: the same rule as the thread's wake-up, checked in place.
void PreferenceWriter::commitIfDue(std::unique_lock<std::mutex>& lock) {
  if (shouldWake()) commitPending(lock);
}

bool PreferenceWriter::waitDurable(std::uint64_t sequence) {
  std::unique_lock lock(mutex_);
  if (committed_ >= sequence) return true;
  if (!ownThread()) {
    // A save does not wait for the retry pause.
    commitPending(lock);
    return committed_ >= sequence;
  }
  const std::uint64_t triedBefore = attempts_;
  urgent_ = true;
  wake_.notify_one();
  durable_.wait(lock,
                [&] { return committed_ >= sequence || (attempts_ > triedBefore && attemptedThrough_ >= sequence); });
  return committed_ >= sequence;
}

std::uint64_t PreferenceWriter::lastSubmitted() const {
  std::lock_guard lock(mutex_);
  return submitted_;
}

std::uint64_t PreferenceWriter::lastCommitted() const {
  std::lock_guard lock(mutex_);
  return committed_;
}

bool PreferenceWriter::failed() const {
  std::lock_guard lock(mutex_);
  return failing_;
}

bool PreferenceWriter::shouldWake() const {
  if (stopping_ || urgent_) return true;
  if (!failing_) return !queue_.empty();
  // While commits fail, a new batch alone does not wake the writer before retryAt_.
  return Clock::now() >= retryAt_;
}

void PreferenceWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (failing_) {
      wake_.wait_until(lock, retryAt_, [&] { return shouldWake(); });
    } else {
      wake_.wait(lock, [&] { return shouldWake(); });
    }
    const bool last = stopping_;
    if (hasWork()) commitPending(lock);
    urgent_ = false;
    durable_.notify_all();
    if (last) return;
  }
}

void PreferenceWriter::commitPending(std::unique_lock<std::mutex>& lock) {
  for (PreferenceBatch& batch : queue_) pending_.push_back(std::move(batch));
  queue_.clear();
  // Taken before unlocking: batches submitted during the write get higher numbers and stay in
  // queue_.
  const std::uint64_t through = submitted_;
  lock.unlock();
  const bool ok = database_->commit(pending_);
  lock.lock();
  ++attempts_;
  attemptedThrough_ = through;
  if (ok) {
    pending_.clear();
    committed_ = through;
    if (failing_) Log::error("Preferences: saving to " + database_->file().string() + " works again");
    failing_ = false;
    retryPause_ = kFirstRetry;
    return;
  }
  if (!failing_) {
    // A full or read-only disk: said once; the values live on in memory and the commit is tried again.
    Log::error("Preferences: could not write " + database_->file().string() + " (" + database_->lastError() +
               "); keeping preferences in memory and trying again");
  }
  failing_ = true;
  foldBacklog(pending_);
  // The current pause is used first and doubled afterwards, up to kLongestRetry.
  retryAt_ = Clock::now() + retryPause_;
  retryPause_ = std::min<Clock::duration>(retryPause_ * 2, kLongestRetry);
}

}  // namespace gm
