#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "PromotionFiles.h"
#include "PromotionServer.h"
#include "ads/CPPlugin.h"
#include "ads/CPPluginInitializer.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "platform/render/ui/UiRawImage.h"
#include "platform/services/WebClient.h"
#include "scenes/ads/PromotionUi.h"

// A menu with the promotion initializer and button, downloading from a server
// the test starts, through a web client with small limits.
class PromotionTest : public AdsTest {
 protected:
  static constexpr const char* kZipPath = "/com.gravmoor.rampage.zip";

  void SetUp() override {
    AdsTest::SetUp();
    gm::Settings settings;
    settings.promotionServer = server.base();
    gm::Settings::setCurrent(settings);
    engine.scenes().registerScene("test", "Menu", [](gm::Scene& scene) { PromotionUi::addTo(scene); });
    engine.scenes().setGame("test");
  }

  // Builds the menu; a download it starts goes through the test's client.
  void openMenu() {
    ASSERT_TRUE(engine.scenes().loadNow("Menu"));
    if (CPPluginInitializer* init = initializer()) {
      init->webClient = client;
      init->downloadLimits.deadline = std::chrono::milliseconds(1500);
    }
  }
  CPPluginInitializer* initializer() { return CPPluginInitializer::instance.get(); }
  CPPlugin& plugin() { return *CPPlugin::instance; }

  // Steps frames until the attempt under way has succeeded or failed (or ten
  // seconds of real time have passed, which fails the test).
  bool settle() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const int failuresBefore = failures();
    while (std::chrono::steady_clock::now() < end) {
      engine.step();
      if (initializer() != nullptr && initializer()->downloadedSuccessfully) return true;
      if (failures() > failuresBefore) return false;
    }
    ADD_FAILURE() << "the download neither succeeded nor failed";
    return false;
  }
  int failures() {
    int n = 0;
    for (const gm::LogLine& line : log.lines()) n += line.text.rfind("************* CPK: Retrying in", 0) == 0 ? 1 : 0;
    return n;
  }
  void serveZip(const std::string& zip) { server.set(kZipPath, {200, zip, adstest::PromotionServer::Mode::Whole}); }

  std::vector<std::string> dataTree() { return adstest::listTree(dataFolder); }
  static std::vector<std::string> emptyFolderOnly() { return {"CP Plugin/"}; }

  adstest::PromotionServer server;
  std::shared_ptr<gm::WebClient> client = std::make_shared<gm::WebClient>(
      gm::WebClient::Limits{.connectSeconds = 2, .stallSeconds = 3, .maxBytes = 1u << 20});
  gm::LogCapture log;
};
