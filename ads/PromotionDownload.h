#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace gm {
class WebClient;
class WebRequest;
}  // namespace gm

// One download of the promotion zip: the GET runs on the web client's thread,
// then writing and unpacking run on a worker thread, so the frame only polls.
// Nothing counts as downloaded until the end: the zip is written beside its
// place, unpacked into a staging folder inside the promotion folder, and only
// when every entry is good are the pictures moved in and the zip renamed.
class PromotionDownload {
 public:
  enum class Stage { Fetching, Unpacking, Done, NetworkError, HttpError, UnpackError };

  struct Target {
    std::string url;
    std::filesystem::path folder;   // the promotion folder
    std::filesystem::path zipFile;  // inside it
  };
  struct Limits {
    std::chrono::milliseconds deadline{120'000};   // the whole GET, however the bytes trickle
    std::uint64_t maxUnpackedBytes = 32ull << 20;  // all entries together
    std::uint64_t maxEntries = 256;                // a few dozen pictures at most
    std::uint64_t maxRatio = 200;                  // unpacked to packed size of one entry
  };

  PromotionDownload(Target target, Limits limits, gm::WebClient& client);
  ~PromotionDownload();  // cancels the GET and waits for an unpack under way
  PromotionDownload(const PromotionDownload&) = delete;
  PromotionDownload& operator=(const PromotionDownload&) = delete;

  // Frame thread, once a frame: moves on when a step has finished. Allocates
  // only when a step changes.
  Stage advance();
  Stage stage() const { return stage_; }
  bool finished() const { return stage_ != Stage::Fetching && stage_ != Stage::Unpacking; }
  const std::string& error() const { return error_; }

  // The staging folder and the zip's partial name, both inside the promotion folder.
  static std::filesystem::path stagingFolderOf(const Target& target);
  static std::filesystem::path partialFileOf(const Target& target);

 private:
  void afterFetch();
  std::string unpack();  // worker thread; empty on success

  Target target_;
  Limits limits_;
  std::shared_ptr<gm::WebRequest> request_;
  std::chrono::steady_clock::time_point deadline_;
  bool timedOut_ = false;
  std::future<std::string> worker_;
  Stage stage_ = Stage::Fetching;
  std::string error_;
};
