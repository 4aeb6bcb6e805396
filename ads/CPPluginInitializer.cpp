/*
 * Gets the promotion zip onto the device, building its paths from the app's identifier and trying
 * again after each failure. The first instance created with an identifier becomes the shared one,
 * and enabling or DeleteAndRedownload acts only on that one. Both reach the download task through
 * startDownload; the task drives a PromotionDownload to its end and passes a failure to retry,
 * which starts the next task. setupPaths has to run before a task starts, because the task takes
 * its address and folders from the members it fills.
 */
#include "ads/CPPluginInitializer.h"

#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Application.h"
#include "platform/services/FileSystem.h"
#include "platform/services/Settings.h"
#include "platform/services/WebClient.h"
#include "platform/tasks/Waits.h"

gm::Ref<CPPluginInitializer> CPPluginInitializer::instance;

namespace {

// The stream drops trailing zeros, so 60.0f reads "60", where std::to_string would give
// "60.000000".
std::string secondsText(float seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

}  // namespace

void CPPluginInitializer::onCreate() {
  bundleID = gm::Application::identifier();
  // Leaving here keeps instance unset, so onEnable and DeleteAndRedownload return at once too.
  if (bundleID.empty()) {
    gm::Log::debug("******* CPK: Please provice bundle id");
    return;
  }
  if (instance && instance.get() != this) {
    // A second initializer (a scene loaded again) goes, and nothing of it runs on.
    engine().destroy(sceneObject());
    return;
  }
  instance = this;
  setupPaths();
  sceneObject().keepAcrossSceneLoads();
}

void CPPluginInitializer::onEnable() {
  if (instance.get() != this) return;
  setupPaths();
  if (bundleID.empty()) return;
  if (!downloadConfigured()) {
    // Once per run: the kept instance is enabled once.
    gm::Log::debug("CPK: no promotion server in the settings: the promotion download is off");
    return;
  }
  // The zip's presence marks a finished download, so an install that has it only asks the weekly
  // check.
  if (gm::FileSystem::exists(downloadedFilePath)) {
    checkForWeeklyUpdate();
  } else {
    startDownload(0.0f);
  }
}

bool CPPluginInitializer::downloadConfigured() { return !gm::Settings::current().promotionServer.empty(); }

void CPPluginInitializer::DeleteAndRedownload() {
  if (instance.get() != this || bundleID.empty() || !downloadConfigured()) return;
  // A running download writes inside the folder deleted below. The wait before a retry belongs to
  // the same task, so it counts as running as well.
  if (downloadRunning()) {
    gm::Log::debug("************* CPK: A download is already running");
    return;
  }
  if (gm::FileSystem::exists(downloadedFilePath)) {
    gm::FileSystem::deleteFolder(gm::Application::dataFolder() / kFolderName);
    downloadedSuccessfully = false;
    // Creates the folder again after the deletion, before the new download writes into it.
    setupPaths();
  }
  startDownload(0.0f);
}

bool CPPluginInitializer::downloadRunning() const {
  return downloadTask_.valid() && engine().tasks().isRunning(downloadTask_);
}

std::shared_ptr<gm::WebClient> CPPluginInitializer::promotionClient() {
  static const auto client = std::make_shared<gm::WebClient>(
      gm::WebClient::Limits{.connectSeconds = 15, .stallSeconds = 20, .maxBytes = 16u * 1024u * 1024u});
  return client;
}

void CPPluginInitializer::setupPaths() {
  const std::filesystem::path folder = gm::Application::dataFolder() / kFolderName;
  const bool created = gm::FileSystem::createFolders(folder);
  // Said once, not at every setup: the failed downloads that follow say the rest.
  if (!created && !folderErrorLogged_) gm::Log::error("CPK: cannot create the folder " + folder.string());
  // Cleared on success, so a later failure is logged again.
  folderErrorLogged_ = !created;
  downloadDirectoryPath = folder.string() + "/";
  // No separator is added, so the server setting must itself end with the one it needs. For
  // "com.demo.game" the file asked for is "com.demo.game.zip".
  fileToDownLoadPath = gm::Settings::current().promotionServer + bundleID + ".zip";
  downloadedFilePath = downloadDirectoryPath + bundleID + ".zip";
}

void CPPluginInitializer::checkForWeeklyUpdate() {
  // Calling an empty std::function throws, so a scene that sets no check must be skipped.
  if (checkWeeklyUpdate) checkWeeklyUpdate();
}

void CPPluginInitializer::startDownload(float delay) {
  if (downloadRunning()) return;
  downloadTask_ = startTask(download(delay));
}

gm::ResumableTask CPPluginInitializer::download(float delay) {
  co_await gm::waitSeconds(delay);
  gm::Log::debug("************* CPK: Downloading");
  if (!webClient) webClient = promotionClient();
  // Replaces the previous attempt, whose object stayed alive until now so that retry could read
  // its error.
  download_ = std::make_unique<PromotionDownload>(
      PromotionDownload::Target{fileToDownLoadPath, downloadDirectoryPath, downloadedFilePath}, downloadLimits,
      *webClient);
  // The waits below capture this plain pointer; download_ owns the job and is not reset until both
  // are over.
  PromotionDownload* job = download_.get();
  co_await gm::waitUntil([job] { return job->advance() != PromotionDownload::Stage::Fetching; });
  // A quick unpack may finish within the same advance call, and then the second wait is not
  // needed.
  if (job->stage() == PromotionDownload::Stage::Unpacking) {
    gm::Log::debug("************* CPK: Download Complete");
    co_await gm::waitUntil([job] { return job->advance() != PromotionDownload::Stage::Unpacking; });
  }
  if (job->stage() == PromotionDownload::Stage::Done) {
    downloadedSuccessfully = true;
    download_.reset();
    co_return;
  }
  retry(*job);
}

// Starts the task directly, not through startDownload, which would refuse because the failed
// attempt's own task still counts as running.
void CPPluginInitializer::retry(const PromotionDownload& failed) {
  gm::Log::error(failed.error());
  const std::string delay = secondsText(timeToRecheckInSecondsIfDownloadFails);
  // The two texts differ by a space, as the two failure kinds always have.
  if (failed.stage() == PromotionDownload::Stage::HttpError) {
    gm::Log::debug("************* CPK: Retrying in " + delay + " seconds");
  } else {
    gm::Log::debug("************* CPK: Retrying in" + delay + " seconds");
  }
  // Started from inside the failed attempt's task, which ends right after.
  downloadTask_ = startTask(download(timeToRecheckInSecondsIfDownloadFails));
}
