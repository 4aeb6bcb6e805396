/*
 * Gives each advert test a fresh engine, fresh services and a temporary folder. SetUp points the
 * process-wide screen, preferences, application and service slots at them, and TearDown switches
 * the services off, restores default settings and time scale and deletes the folder. A derived
 * fixture should call this SetUp before its own steps and this TearDown after undoing its own
 * changes.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/ads/LocalAdService.h"
#include "platform/render/ui/UiButton.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/Application.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/Screen.h"
#include "platform/services/Settings.h"
#include "tests/support/SceneSteps.h"

namespace gm {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocalAdService; failed comparisons then print the call's fields.
inline void PrintTo(const LocalAdService::Call& call, std::ostream* out) {
  *out << "{kind " << static_cast<int>(call.kind) << ", placement " << call.placement << ", \"" << call.text << "\"}";
}
}  // namespace gm

// A headless engine at 1/60 s a frame with the local advert service (every
// interstitial shows) and analytics service, a recording address opener and a data folder of its own.
class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gm::Screen::reset();
    gm::PreferenceStore::openInMemory();
    std::string pattern = (std::filesystem::temp_directory_path() / "gravmoor-ads-XXXXXX").string();
    // mkdtemp overwrites the X's in place, hence the writable string, and returns a pointer into
    // it, which the path copies.
    ownFolder = mkdtemp(pattern.data());
    dataFolder = ownFolder / "data";
    std::filesystem::create_directory(dataFolder);
    // Needs dataFolder set, as configure hands it on to the application.
    configure("com.gravmoor.rampage");
    ads->setInterstitialCap(gm::InterstitialCap::none());  // what the cap's own tests change
    gm::AdService::install(ads);
    gm::AnalyticsService::install(analytics);
  }
  void TearDown() override {
    gm::AdService::switchOff();
    gm::AnalyticsService::switchOff();
    gm::Settings::setCurrent(gm::Settings{});
    gm::Time::setTimeScale(1.0f);
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing out of TearDown.
    std::filesystem::remove_all(ownFolder, ec);
  }

  // A test may call this again to run under another identifier; the folder and the opener stay the
  // same.
  void configure(const std::string& identifier) {
    gm::ApplicationConfig app;
    app.identifier = identifier;
    app.dataFolder = dataFolder;
    app.urlOpener = opener;
    gm::Application::configure(app);
  }
  void stepSeconds(float seconds) { gm::test::runSeconds(engine, seconds); }
  gm::SceneObject& object(const std::string& name) { return gm::test::object(engine, name); }
  void click(const std::string& name) { object(name).getComponent<gm::UiButton>()->click(); }
  int buildIndex() { return engine.scenes().activeScene().buildIndex(); }

  std::filesystem::path ownFolder;   // this test's alone: what escapes the data folder lands here
  std::filesystem::path dataFolder;  // inside ownFolder
  std::shared_ptr<gm::LocalAdService> ads = std::make_shared<gm::LocalAdService>();
  std::shared_ptr<gm::LocalAnalyticsService> analytics = std::make_shared<gm::LocalAnalyticsService>();
  std::shared_ptr<gm::RecordingUrlOpener> opener = std::make_shared<gm::RecordingUrlOpener>();
  // Declared last, so it is destroyed first, while the services and the opener above still exist.
  gm::Engine engine{gm::EngineConfig{}};
};
