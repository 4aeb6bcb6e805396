#include "platform/services/SpawnUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace gm {

bool SpawnUrlOpener::open(const std::string& address) {
  std::string program = "xdg-open";
  std::string argument = address;
  char* const argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::error(std::string("Could not start xdg-open: ") + std::strerror(error));
    return false;
  }
  // Reap the child off the frame thread; xdg-open returns once it has handed the address on.
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace gm
