/*
 * Puts together shell commands that run gravmoor, or this test program again, and collects their
 * output and exit code through runCommand. The process id goes into display numbers and file
 * names, so that test programs running side by side stay apart. Paths are set in single quotes, so
 * they may hold spaces but no single quote.
 */
#include "tests/window/AppProcess.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sys/wait.h>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Standard output and error of a shell command, and how it exited.
AppRun runCommand(const std::string& command) {
  AppRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) run.output += buffer.data();
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code. A shell ended by a signal has no code and
  // gives -1, as does a pipe that never opened.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace

std::string gravmoorPath() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // A test program at build/tests/x finds build/app/gravmoor; the second choice depends on the
  // current folder.
  for (const fs::path& candidate : {self.parent_path().parent_path() / "app" / "gravmoor", fs::path("app/gravmoor")}) {
    if (fs::exists(candidate, ec)) return fs::absolute(candidate, ec).string();
  }
  return {};
}

bool nobodyCanRunGravmoor() {
  const std::string command = std::string(kAsNobody) + " '" + gravmoorPath() + "' --version > /dev/null 2>&1";
  // Only root can switch to another user, so the command is not even tried for others.
  return geteuid() == 0 && std::system(command.c_str()) == 0;
}

bool xvfbAvailable() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

AppRun runGravmoor(const std::string& arguments, bool windowed) { return runGravmoor(arguments, windowed, ""); }

AppRun runGravmoor(const std::string& arguments, bool windowed, const std::string& environment) {
  // The prefix has to come first, so that an "env ..." prefix takes the assignments after it as
  // its own.
  std::string command = environment + " SDL_AUDIODRIVER=dummy ";
  // Parallel test runs each look for a free display from a different start.
  if (windowed) {
    // Starts lie between 100 and 899: process 12345 begins at 100 + 345 = 445, and -a moves on
    // from a display that is taken.
    command += "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -n " + std::to_string(100 + getpid() % 800) +
               " -s '-screen 0 1920x1280x24' ";
  }
  command.append("'").append(gravmoorPath()).append("' ").append(arguments);
  // Saved data goes to a fresh folder of the run's own, never the user's nor
  // one left by an earlier run (a kept "tutorial" key would hide the tutorial).
  const gm::test::TempFolder data;
  // A folder named by the caller is kept. The fresh one is deleted only after runCommand has
  // returned, so it outlasts the run.
  if (arguments.find("--data-dir") == std::string::npos) command += " --data-dir '" + data.path().string() + "'";
  command += " 2>&1";
  return runCommand(command);
}

AppRun runSelfUnderXvfb(const std::string& gtestFilter, const std::string& screen) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return runCommand("LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -n " +
                    std::to_string(200 + getpid() % 700) + " -s '-screen 0 " + screen + "' '" + self.string() +
                    "' --gtest_filter='" + gtestFilter + "' 2>&1");
}

std::optional<gm::PixelImage> readPicture(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return gm::PixelImage::decode(bytes);
}

std::string temporaryPath(const std::string& name) {
  return (fs::temp_directory_path() / ("gravmoor-" + std::to_string(getpid()) + "-" + name)).string();
}
