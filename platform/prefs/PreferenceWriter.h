#pragma once
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/prefs/PreferenceDatabase.h"

namespace gm {

// Commits the handed-over frame batches on a thread of its own, so the frame
// never waits for the disk. A frame's changes always share one transaction;
// frames that queued up while the disk was busy are committed together.
class PreferenceWriter {
 public:
  explicit PreferenceWriter(std::unique_ptr<PreferenceDatabase> database);
  ~PreferenceWriter();  // commits what was handed over, then stops
  PreferenceWriter(const PreferenceWriter&) = delete;
  PreferenceWriter& operator=(const PreferenceWriter&) = delete;

  // Returns the batch's number, for waitDurable.
  std::uint64_t submit(PreferenceBatch batch);
  // Blocks until every batch up to `sequence` is on disk; false once the disk has failed.
  bool waitDurable(std::uint64_t sequence);
  std::uint64_t lastSubmitted() const;
  bool failed() const;

 private:
  void run();
  void commitAll(std::vector<PreferenceBatch>& batches);

  std::unique_ptr<PreferenceDatabase> database_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable durable_;
  std::vector<PreferenceBatch> queue_;
  std::uint64_t submitted_ = 0;
  std::uint64_t committed_ = 0;
  bool failed_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace gm
