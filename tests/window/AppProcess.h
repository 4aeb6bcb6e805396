#pragma once
#include <optional>
#include <string>

#include "platform/services/PixelImage.h"

// Runs the gravmoor executable built beside these tests, for checks of the
// window under Xvfb and of headless runs.
struct AppRun {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

// The gravmoor binary of this build, or empty when it is not there.
std::string gravmoorPath();
bool xvfbAvailable();
// Runs gravmoor with the arguments; windowed runs go under xvfb-run (a
// 1920 x 1280 screen, larger than every window tested) with Mesa's software
// renderer and no sound device.
AppRun runGravmoor(const std::string& arguments, bool windowed);
// The same with a command prefix that sets up the environment ("env -u DISPLAY").
AppRun runGravmoor(const std::string& arguments, bool windowed, const std::string& environment);
std::string temporaryPath(const std::string& name);
// The command prefix that runs the game as the unprivileged user nobody.
inline constexpr const char* kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups env";
// Whether nobody can start the game at all: a build inside a private folder
// (a checkout under /root, a 0700 temporary folder) is out of its reach.
bool nobodyCanRunGravmoor();
// The pixels of a picture file (a screenshot), or nothing when it is missing or damaged.
std::optional<gm::PixelImage> readPicture(const std::string& file);
// Runs this test program again under xvfb-run on a screen of the given size
// ("1280x720x24"), with only the tests the filter names, Mesa's software
// renderer and no sound device: for checks that open a window in-process.
AppRun runSelfUnderXvfb(const std::string& gtestFilter, const std::string& screen);
