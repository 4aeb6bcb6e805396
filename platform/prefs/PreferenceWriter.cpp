#include "platform/prefs/PreferenceWriter.h"

#include "platform/core/Log.h"

namespace gm {

PreferenceWriter::PreferenceWriter(std::unique_ptr<PreferenceDatabase> database)
    : database_(std::move(database)), thread_([this] { run(); }) {}

PreferenceWriter::~PreferenceWriter() {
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
    std::lock_guard lock(mutex_);
    sequence = ++submitted_;
    if (failed_) {
      committed_ = sequence;  // nothing reaches the disk any more; the values live on in memory
      return sequence;
    }
    queue_.push_back(std::move(batch));
  }
  wake_.notify_one();
  return sequence;
}

bool PreferenceWriter::waitDurable(std::uint64_t sequence) {
  std::unique_lock lock(mutex_);
  durable_.wait(lock, [&] { return committed_ >= sequence || failed_; });
  return !failed_;
}

std::uint64_t PreferenceWriter::lastSubmitted() const {
  std::lock_guard lock(mutex_);
  return submitted_;
}

bool PreferenceWriter::failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

void PreferenceWriter::run() {
  std::vector<PreferenceBatch> batches;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty() && stopping_) return;
    batches.swap(queue_);
    const std::uint64_t last = submitted_;
    lock.unlock();
    commitAll(batches);
    batches.clear();
    lock.lock();
    if (!failed_) committed_ = last;
    durable_.notify_all();
  }
}

void PreferenceWriter::commitAll(std::vector<PreferenceBatch>& batches) {
  if (database_->commit(batches)) return;
  // A full or read-only disk: said once, then play goes on with the values in memory.
  Log::error("Preferences: could not write " + database_->file().string() + " (" + database_->lastError() +
             "); keeping preferences in memory for this run");
  std::lock_guard lock(mutex_);
  failed_ = true;
}

}  // namespace gm
