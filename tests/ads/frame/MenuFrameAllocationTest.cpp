// A steady frame of the rampage main menu allocates nothing on the heap while
// the promotion download is in flight: the frame only polls the transfer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "ads/CPPluginInitializer.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/ads/LocalAdService.h"
#include "platform/services/AdService.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"
#include "platform/services/Settings.h"
#include "scenes/GameScenes.h"
#include "tests/AllocationCounter.h"
#include "tests/ads/PromotionServer.h"

namespace {

// Uncounted frames, in which one-time allocations such as first-use buffers can happen.
constexpr int kWarmUpFrames = 120;
constexpr int kCountedFrames = 240;

TEST(MenuFrameAllocations, NoFrameAllocatesWhileThePromotionDownloadIsInFlight) {
  adstest::PromotionServer server;
  // One byte every 100 ms, for up to 200 bytes, keeps the transfer open for about 20 seconds while
  // the frames run.
  server.set("/com.gravmoor.rampage.zip", {200, "", adstest::PromotionServer::Mode::Trickle});
  std::string pattern = (std::filesystem::temp_directory_path() / "gravmoor-ads-frame-XXXXXX").string();
  // mkdtemp writes the chosen name over the X characters, so it needs a writable string.
  const std::filesystem::path folder = mkdtemp(pattern.data());
  gm::Settings settings;
  settings.promotionServer = server.base();
  gm::Settings::setCurrent(settings);
  gm::ApplicationConfig app;
  app.dataFolder = folder;
  gm::Application::configure(app);
  gm::Screen::reset();
  gm::PreferenceStore::openInMemory();
  gm::AdService::install(std::make_shared<gm::LocalAdService>());
  {
    // The inner block destroys the engine before the advert service is switched off and the folder
    // removed.
    gm::Engine engine{gm::EngineConfig{}};
    registerGameScenes(engine.scenes());
    engine.scenes().setGame("rampage");
    ASSERT_TRUE(engine.scenes().loadNow("Mainmenu2"));
    engine.runFrames(kWarmUpFrames);
    // Without a running transfer a count of zero would prove nothing; the same check after the
    // counted frames shows it lasted throughout.
    ASSERT_TRUE(CPPluginInitializer::instance->downloadRunning());

    // Declared outside the counting scope so that the checks, which may allocate themselves, run
    // after counting has ended.
    std::size_t total = 0;
    {
      const allocation_counter::Scope scope;
      engine.runFrames(kCountedFrames);
      total = scope.allocations();
    }
    EXPECT_TRUE(CPPluginInitializer::instance->downloadRunning());
    EXPECT_EQ(total, 0u) << "over " << kCountedFrames << " frames";
  }
  gm::AdService::switchOff();
  gm::Settings::setCurrent(gm::Settings{});
  // With an error code remove_all reports a failure there instead of throwing, so leftover files
  // do not fail the test.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
