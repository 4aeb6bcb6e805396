/*
 * Fetches a zip, unpacks it in a staging folder and moves the pictures into place, without
 * blocking the thread that polls. The constructor starts the request; repeated advance calls
 * notice its end, hand the body to unpack on a worker and later collect the worker's text, where
 * empty means success. The worker only reads the target, limits and request, while stage_ and
 * error_ are written by the polling side alone.
 */
#include "ads/PromotionDownload.h"

#include <system_error>

#include "ads/ZipNameScan.h"
#include "platform/services/FileSystem.h"
#include "platform/services/ReversibleMoves.h"
#include "platform/services/WebClient.h"
#include "platform/services/ZipArchive.h"

namespace fs = std::filesystem;

namespace {

void removeQuietly(const fs::path& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
}

// Top-level files only: the buttons read pictures straight from the promotion
// folder. All of them or none: a failure puts back every file replaced so far.
std::string moveFilesUp(const fs::path& staging, const fs::path& folder) {
  gm::ReversibleMoves moves(folder.parent_path());
  if (!moves.error().empty()) return moves.error();
  std::error_code ec;
  std::string error;
  for (fs::directory_iterator it(staging, ec), end; error.empty() && !ec && it != end; it.increment(ec)) {
    // is_regular_file follows links, so a link to a file passes it and needs the second test.
    // Subfolders are skipped.
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    error = moves.move(it->path(), folder / it->path().filename());
    if (!error.empty()) error = "cannot move " + it->path().filename().string() + " into place: " + error;
  }
  // A listing error ends the loop just as the end of the folder does, so it is told apart here and
  // undoes the moves.
  if (error.empty() && ec) error = "cannot list the unpacked files: " + ec.message();
  if (!error.empty()) moves.undo();
  return error;
}

}  // namespace

// The members are initialised in the order they are declared, so target_ already holds the address
// when the request is made from it.
PromotionDownload::PromotionDownload(Target target, Limits limits, gm::WebClient& client)
    : target_(std::move(target)),
      limits_(limits),
      request_(client.get(target_.url)),
      deadline_(std::chrono::steady_clock::now() + limits.deadline) {}

PromotionDownload::~PromotionDownload() {
  request_->cancel();
  // The worker uses this object's members, so they must outlive it. The future is not valid when
  // no unpack was started or its result was already taken.
  if (worker_.valid()) worker_.wait();
}

fs::path PromotionDownload::stagingFolderOf(const Target& target) { return target.folder / ".unpacking"; }

fs::path PromotionDownload::partialFileOf(const Target& target) {
  fs::path partial = target.zipFile;
  // Appends to the name without a separator: "a.zip" becomes "a.zip.part".
  partial += ".part";
  return partial;
}

PromotionDownload::Stage PromotionDownload::advance() {
  if (stage_ == Stage::Fetching) {
    if (!request_->isDone()) {
      // Cancels once; the stage stays Fetching until the request itself reports that it is done.
      if (!timedOut_ && std::chrono::steady_clock::now() >= deadline_) {
        timedOut_ = true;
        request_->cancel();
      }
      return stage_;
    }
    afterFetch();
  }
  // A zero wait only asks and does not block. get() may be called once, and the stage leaves
  // Unpacking in the same step, so the future is not read again.
  if (stage_ == Stage::Unpacking && worker_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    error_ = worker_.get();
    stage_ = error_.empty() ? Stage::Done : Stage::UnpackError;
  }
  return stage_;
}

void PromotionDownload::afterFetch() {
  const gm::WebResult& result = request_->result();
  if (result.succeeded()) {
    stage_ = Stage::Unpacking;
    // The async policy forces a thread: a deferred call would never report ready to the zero wait
    // in advance.
    worker_ = std::async(std::launch::async, [this] { return unpack(); });
    return;
  }
  stage_ = result.status == gm::WebResult::Status::HttpError ? Stage::HttpError : Stage::NetworkError;
  error_ = timedOut_ ? "the download took longer than " + std::to_string(limits_.deadline.count() / 1000) + " seconds"
                     : result.error;
}

std::string PromotionDownload::unpack() {
  const std::vector<std::uint8_t>& body = request_->result().body;
  // Refused before anything is written.
  if (std::string refused = ZipNameScan::refusalFor(body); !refused.empty()) return refused;
  const fs::path partial = partialFileOf(target_);
  const fs::path staging = stagingFolderOf(target_);
  // Clears what an interrupted run may have left, so old files are not moved in with the new ones.
  removeQuietly(staging);
  const gm::ZipArchive::Limits caps{limits_.maxUnpackedBytes, limits_.maxEntries, limits_.maxRatio};
  std::string error;
  if (!gm::FileSystem::writeAllBytes(partial, body)) {
    error = "cannot write " + partial.string();
  } else if (const gm::ZipResult zip = gm::ZipArchive::extract(partial, staging, caps); !zip.ok) {
    error = zip.error;
  } else {
    error = moveFilesUp(staging, target_.folder);
  }
  std::error_code ec;
  if (error.empty()) {
    // Comes last because CPPluginInitializer takes a zip under its final name as a finished
    // download.
    fs::rename(partial, target_.zipFile, ec);
    if (ec) error = "cannot move the zip into place: " + ec.message();
  }
  removeQuietly(staging);
  // On success the partial file has already been renamed, so it is removed only after a failure.
  if (!error.empty()) removeQuietly(partial);
  return error;
}
