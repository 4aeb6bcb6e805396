#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace gm::test {

// A forked child that reports numbers to the parent through a pipe, one a
// line; the parent reads them as they come and may kill the child at any time.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void(FILE* report)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      FILE* report = fdopen(fds[1], "w");
      setvbuf(report, nullptr, _IONBF, 0);
      body(report);
      std::_Exit(3);  // the body ran to its end
    }
    close(fds[1]);
    from_ = fdopen(fds[0], "r");
  }
  ~ChildProcess() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      wait();
    }
    if (from_ != nullptr) fclose(from_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0 && from_ != nullptr; }
  // The next number reported; false once the child has closed the pipe.
  bool next(long& value) { return from_ != nullptr && std::fscanf(from_, "%ld", &value) == 1; }
  void killNow() { kill(pid_, SIGKILL); }
  // The exit code, or 128 + the signal that ended the child.
  int wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  FILE* from_ = nullptr;
  bool waited_ = false;
};

}  // namespace gm::test
