/*
 * Runs Chromium as a child process and talks to it over two pipes. find() picks a binary; the
 * constructor makes a temporary profile folder, forks and execs the browser, then waits for one
 * reply as proof that it started. The pipe, the process id and the profile folder are the shared
 * state, and stop() gives them up in that order, for the destructor as well as for a failed start.
 * The browser's log lies inside the profile folder, so it has to be read before stop() runs.
 */
#include "tests/browser/HeadlessChromium.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

namespace gm::test {
namespace fs = std::filesystem;

namespace {

// Folders can pass the X_OK test too, so they are ruled out separately.
bool executable(const fs::path& path) { return access(path.c_str(), X_OK) == 0 && !fs::is_directory(path); }

// Goes through the PATH folders in order, so the first match wins. An unset PATH and empty entries
// give no match.
std::string onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path == nullptr ? "" : path);
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && executable(fs::path(folder) / name)) return (fs::path(folder) / name).string();
  }
  return {};
}

std::vector<std::string> browserArguments(const std::string& executable, const fs::path& profile,
                                          const std::vector<std::string>& extra) {
  std::vector<std::string> arguments{executable,
                                     "--headless=new",
                                     "--use-angle=swiftshader",
                                     "--enable-unsafe-swiftshader",
                                     "--no-first-run",
                                     "--no-default-browser-check",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--disable-quic",
                                     "--disable-extensions",
                                     "--mute-audio",
                                     "--autoplay-policy=no-user-gesture-required",
                                     "--user-data-dir=" + profile.string(),
                                     "--remote-debugging-pipe"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  // The page address stays last, after the extra switches, and the browser's path stays at index
  // 0, where execv takes it from.
  arguments.emplace_back("about:blank");
  // The sandbox needs an unprivileged user; as root Chromium refuses to start with it.
  if (geteuid() == 0) arguments.insert(arguments.begin() + 1, "--no-sandbox");
  return arguments;
}

}  // namespace

std::string HeadlessChromium::find() {
  for (const char* variable : {"GRAVMOOR_BROWSER", "CHROME_PATH"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set and not empty decides. If it names something that cannot be
    // run, the result is empty and neither the next variable nor the PATH is tried.
    if (value != nullptr && *value != '\0') return executable(value) ? std::string(value) : std::string();
  }
  for (const char* name : {"chromium", "chromium-browser", "google-chrome", "google-chrome-stable"}) {
    const std::string found = onPath(name);
    if (!found.empty()) return found;
  }
  return {};
}

HeadlessChromium::HeadlessChromium(const std::string& executable, std::vector<std::string> extraArguments)
    : extraArguments_(std::move(extraArguments)) {
  // mkdtemp writes the folder's unique name over the X characters, so it needs this writable
  // string.
  std::string folder = (fs::temp_directory_path() / "gravmoor-chromium-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) throw DevToolsError("no profile folder for the browser");
  profile_ = folder;
  launch(executable);
  // A failed execv happens in the child, where launch() cannot see it, so this first call is what
  // shows whether the browser runs. The destructor does not run for a constructor that throws,
  // hence the stop() here.
  try {
    pipe_->call("Browser.getVersion", nlohmann::json::object(), "", std::chrono::seconds(30));
  } catch (const DevToolsError& error) {
    const std::string log = browserLog();
    stop();
    throw DevToolsError(std::string(error.what()) + "; the browser said:\n" + log);
  }
}

HeadlessChromium::~HeadlessChromium() { stop(); }

void HeadlessChromium::launch(const std::string& executable) {
  // Index 0 is the read end and index 1 the write end. O_CLOEXEC closes these descriptors at exec;
  // the dup2 copies on 3 and 4 do not carry the flag and so reach the browser.
  int toBrowser[2];
  int fromBrowser[2];
  if (pipe2(toBrowser, O_CLOEXEC) != 0) throw DevToolsError("no pipe for the browser");
  if (pipe2(fromBrowser, O_CLOEXEC) != 0) {
    close(toBrowser[0]);
    close(toBrowser[1]);
    throw DevToolsError("no pipe for the browser");
  }
  // Everything that allocates is built before the fork, which leaves the child with little more
  // than system calls. The argv pointers point into these strings, so the vector must stay
  // unchanged until execv.
  const std::vector<std::string> arguments = browserArguments(executable, profile_, extraArguments_);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const std::string logPath = (profile_ / "browser.log").string();

  pid_ = fork();
  if (pid_ == 0) {
    // Its own process group, so the renderer and GPU processes end with it.
    setpgid(0, 0);
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, 0);
    dup2(log, 1);
    dup2(log, 2);
    // The browser reads commands from descriptor 3 and writes to 4.
    const int reads = fcntl(toBrowser[0], F_DUPFD, 10);
    const int writes = fcntl(fromBrowser[1], F_DUPFD, 10);
    // Both ends were first copied to 10 or above, because an original may itself be 3 or 4. If
    // fromBrowser[1] were 3, for example, this dup2 would overwrite it before it had been copied.
    dup2(reads, 3);
    dup2(writes, 4);
    execv(argv[0], argv.data());
    // Reached when execv fails; _exit skips the exit handlers and stream buffers copied from the
    // parent.
    _exit(127);
  }
  // The parent drops the child's ends, or its own copy of the write end would hide the end of the
  // browser's output. This runs after a failed fork too, so the branch below closes just the other
  // two.
  close(toBrowser[0]);
  close(fromBrowser[1]);
  if (pid_ < 0) {
    close(toBrowser[1]);
    close(fromBrowser[0]);
    throw DevToolsError("could not start the browser");
  }
  pipe_ = std::make_unique<DevToolsPipe>(toBrowser[1], fromBrowser[0]);
}

// Can run twice: the process id and the profile path are reset once dealt with, so a second call
// finds nothing to do.
void HeadlessChromium::stop() {
  if (pid_ > 0) {
    try {
      if (pipe_ && pipe_->open()) pipe_->call("Browser.close", nlohmann::json::object(), "", std::chrono::seconds(5));
    } catch (const DevToolsError&) {
      // Killed below when it does not end by itself.
    }
    pipe_.reset();
    int status = 0;
    bool ended = false;
    // Polls up to 100 times with 50 ms between, so the browser has about five seconds to end by
    // itself.
    for (int wait = 0; wait < 100 && !ended; ++wait) {
      ended = waitpid(pid_, &status, WNOHANG) == pid_;
      if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ended) {
      // The negative id signals the whole process group that the child set up; the blocking
      // waitpid then reaps the child.
      kill(-pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
    pid_ = -1;
  }
  pipe_.reset();
  if (!profile_.empty()) {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, which matters because the
    // destructor comes through here.
    fs::remove_all(profile_, ignored);
    profile_.clear();
  }
}

// Holds standard output as well as standard error, since launch() points both at this file. The
// result is empty when the file cannot be opened.
std::string HeadlessChromium::browserLog() const {
  std::ifstream in(profile_ / "browser.log");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace gm::test
