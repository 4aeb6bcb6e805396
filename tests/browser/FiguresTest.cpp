// Figures, reported and not judged (speed is for benchmarks, not tests): the
// time from opening the rampage page to its first frame, and the frames per
// second of the rampage GamePlay at 1280 x 720 in headless Chromium
// (SwiftShader) and in the desktop window under Xvfb (Mesa's software
// renderer) in the same run, each measured alone: the desktop window while
// the browser shows a blank page, the page with no desktop run beside it.
// The page's rate is measured under Chromium's usual 60 Hz cap and again in
// a browser started without it.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "tests/browser/GameSiteFixture.h"
#include "tests/window/AppProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Animation frames the page ran in five seconds, per second: the game's loop
// runs in them, so a slow frame of the game slows them all.
constexpr const char* kPageFrameRate = R"(new Promise(done => {
  let frames = 0, start = 0;
  const tick = now => {
    if (start === 0) start = now;
    else ++frames;
    if (now - start < 5000) requestAnimationFrame(tick); else done(frames * 1000 / (now - start));
  };
  requestAnimationFrame(tick);
}))";

// Frames per second of a desktop window run: two runs that differ only in
// their frame count, so that start-up drops out.
double desktopFrameRate() {
  const std::string arguments = "--scene GamePlay --platform phone --width 1280 --height 720 --frames ";
  const Clock::time_point shortStart = Clock::now();
  const AppRun shortRun = runGravmoor(arguments + "60", true);
  const double shortSeconds = secondsSince(shortStart);
  const Clock::time_point longStart = Clock::now();
  const AppRun longRun = runGravmoor(arguments + "660", true);
  const double longSeconds = secondsSince(longStart);
  if (shortRun.exitCode != 0 || longRun.exitCode != 0 || longSeconds <= shortSeconds) return 0.0;
  return 600.0 / (longSeconds - shortSeconds);
}

class BrowserFigures : public GameSiteFixture {};

// The page's frame rate once past its first frames, and the time from opening it to its first frame.
double pageFrameRate(gm::test::BrowserPage& page, double& firstFrameSeconds,
                     const std::function<void()>& waitForFirstFrame, const std::string& address) {
  const Clock::time_point opened = Clock::now();
  page.navigate(address);
  waitForFirstFrame();
  firstFrameSeconds = secondsSince(opened);
  page.waitFrames(30);  // past the first frames' warm-up
  return page.evaluate(kPageFrameRate, std::chrono::seconds(60)).get<double>();
}

TEST_F(BrowserFigures, FirstFrameTimeAndFrameRatesOfRampageGamePlay) {
  const std::string address = url("/rampage.html?args=" + escaped("--scene GamePlay"));
  const auto firstFrame = [this] { waitForFirstFrame(0); };
  double desktopFps = -1.0;
  if (xvfbAvailable() && !gravmoorPath().empty()) {
    desktopFps = desktopFrameRate();  // the browser is up but shows nothing yet
    EXPECT_GT(desktopFps, 0.0) << "the desktop runs failed";
    std::printf("rampage GamePlay 1280 x 720, desktop window under Xvfb (llvmpipe), alone: %.1f frames/s\n",
                desktopFps);
    RecordProperty("desktop_fps", std::to_string(desktopFps));
  }

  double firstFrameSeconds = 0.0;
  const double cappedFps = pageFrameRate(openPage({1280, 720}), firstFrameSeconds, firstFrame, address);
  EXPECT_GT(cappedFps, 0.0) << "the page drew no frames";
  std::printf("page opened to first frame: %.2f s\n", firstFrameSeconds);
  std::printf("rampage GamePlay 1280 x 720, headless Chromium (SwiftShader), 60 Hz cap: %.1f frames/s\n", cappedFps);
  RecordProperty("first_frame_seconds", std::to_string(firstFrameSeconds));
  RecordProperty("browser_fps", std::to_string(cappedFps));

  restartBrowser({"--disable-frame-rate-limit", "--disable-gpu-vsync"});
  double uncappedFirstFrame = 0.0;
  const double uncappedFps = pageFrameRate(openPage({1280, 720}), uncappedFirstFrame, firstFrame, address);
  EXPECT_GT(uncappedFps, 0.0) << "the uncapped page drew no frames";
  std::printf("rampage GamePlay 1280 x 720, headless Chromium (SwiftShader), uncapped: %.1f frames/s\n", uncappedFps);
  RecordProperty("browser_uncapped_fps", std::to_string(uncappedFps));
  if (desktopFps < 0.0) GTEST_SKIP() << "no desktop window to compare with";
}

}  // namespace
