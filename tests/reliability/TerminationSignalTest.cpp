#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/core/LogCapture.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/DataFolderLock.h"
#include "tests/support/TempFolder.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

fs::path gameBinary() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path().parent_path() / "app" / "gravmoor";
}

// The exit code, or 128 + the signal; -1 when the game did not end within 20 s.
int waitAtMost(pid_t pid) {
  for (int i = 0; i < 2000; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

class TerminationSignal : public ::testing::TestWithParam<int> {};

// A long headless run, signalled once its store is open: it saves, lets go of the lock and exits 0.
TEST_P(TerminationSignal, TheGameSavesReleasesTheLockAndExitsZero) {
  const fs::path game = gameBinary();
  if (!fs::exists(game)) GTEST_SKIP() << "the game binary is not built";
  test::TempFolder temp;
  const fs::path data = temp.path() / "data";
  const pid_t pid = fork();
  if (pid == 0) {
    execl(game.c_str(), game.c_str(), "--headless", "--frames", "100000000", "--data-dir", data.c_str(), nullptr);
    _exit(127);
  }
  ASSERT_GT(pid, 0);
  // Signalled the moment its store appears, while the game is still starting:
  // the stop is kept until the first frame, which saves (once killed unsaved).
  for (int i = 0; i < 2000 && !fs::exists(data / PreferenceStore::kFileName); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  kill(pid, GetParam());
  EXPECT_EQ(waitAtMost(pid), 0);
  std::string error;
  EXPECT_TRUE(DataFolderLock::acquire(data, error)) << error;
  LogCapture log;
  auto prefs = Preferences::openFile(data / PreferenceStore::kFileName);
  EXPECT_TRUE(log.lines().empty()) << log.texts().front();
  EXPECT_TRUE(prefs->persistent());
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "SIGTERM" : "SIGINT"; });

}  // namespace
}  // namespace gm
