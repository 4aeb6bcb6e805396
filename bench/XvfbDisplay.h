#pragma once
// A display for windowed benchmarks: the one already set, or an Xvfb server
// started for the run and stopped at its end. With a display, windows draw
// with Mesa's software renderer and play no sound, as on every test machine.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

extern char** environ;

class XvfbDisplay {
 public:
  XvfbDisplay() {
    if (const char* set = std::getenv("DISPLAY"); set != nullptr && *set != '\0') {
      name_ = set;
    } else {
      startServer();
    }
    if (ok()) {
      setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
  }
  ~XvfbDisplay() { stop(); }
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool ok() const { return !name_.empty(); }
  const std::string& name() const { return name_; }

 private:
  void startServer() {
    for (int number = 90 + getpid() % 400; number < 1000 && name_.empty(); ++number) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      struct stat info {};
      if (stat(socket.c_str(), &info) == 0) continue;  // taken
      const std::string display =
          std::string(":").append(std::to_string(number));  // not ":" + ...: g++ 12 -O3 false -Wrestrict
      const char* argv[] = {"Xvfb", display.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr};
      if (posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return;
      for (int wait = 0; wait < 100 && stat(socket.c_str(), &info) != 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      if (stat(socket.c_str(), &info) == 0) name_ = display;
      if (name_.empty()) stop();
    }
    if (!name_.empty()) setenv("DISPLAY", name_.c_str(), 1);
  }
  void stop() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    server_ = 0;
    unsetenv("DISPLAY");
  }
  std::string name_;
  pid_t server_ = 0;
};
