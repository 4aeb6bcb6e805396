#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/PromotionDownload.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/TaskHandle.h"

namespace gm {
class WebClient;
}

// Fetches the promotion pictures once per install (and again when asked):
// one instance per app run, kept across scene loads. A failed download is
// retried for as long as it lives; only one download runs at a time. With no
// promotion server in the settings the download is off.
class CPPluginInitializer : public gm::Behaviour {
 public:
  enum class Store { Amazon = 0, Google = 1, Apple = 2 };
  static constexpr const char* kFolderName = "CP Plugin";

  static gm::Ref<CPPluginInitializer> instance;  // empty until one is created, and once it is gone

  Store storeType = Store::Google;
  // Set by the scene: the weekly calendar check beside it, which asks for DeleteAndRedownload when a week is over.
  std::function<void()> checkWeeklyUpdate;
  std::string bundleID;
  std::string downloadDirectoryPath;  // <data>/CP Plugin/
  std::string fileToDownLoadPath;     // promotion server + bundleID + ".zip"
  std::string downloadedFilePath;     // downloadDirectoryPath + bundleID + ".zip"
  bool loadInSequence = true;
  float timeToRecheckInSecondsIfDownloadFails = 60.0f;  // seconds of scaled time
  bool downloadedSuccessfully = false;
  PromotionDownload::Limits downloadLimits;
  std::shared_ptr<gm::WebClient> webClient;  // empty: the promotion client of the process

  void onCreate() override;
  void onEnable() override;

  void DeleteAndRedownload();

  bool downloadRunning() const;
  // A promotion server is set: without one nothing is downloaded or looked up.
  static bool downloadConfigured();
  // The promotion client of the process: bounded body size and stall time.
  static std::shared_ptr<gm::WebClient> promotionClient();

 private:
  void setupPaths();
  void checkForWeeklyUpdate();
  void startDownload(float delay);
  gm::ResumableTask download(float delay);
  void retry(const PromotionDownload& failed);

  std::unique_ptr<PromotionDownload> download_;
  gm::TaskHandle downloadTask_;
  bool folderErrorLogged_ = false;
};
