#pragma once
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/browser/DevToolsPipe.h"

namespace gm::test {

// A headless Chromium of its own (a fresh profile folder, software WebGL),
// driven over the DevTools pipe. Closing it ends the browser, and kills it
// when it does not end in time.
class HeadlessChromium {
 public:
  // The browser to run: $GRAVMOOR_BROWSER, else $CHROME_PATH, else chromium
  // (or chromium-browser, google-chrome) on the PATH; empty when there is none.
  static std::string find();

  // Starts the browser, with any extra command-line switches; throws
  // DevToolsError when it cannot be started or does not answer.
  explicit HeadlessChromium(const std::string& executable, std::vector<std::string> extraArguments = {});
  ~HeadlessChromium();
  HeadlessChromium(const HeadlessChromium&) = delete;
  HeadlessChromium& operator=(const HeadlessChromium&) = delete;

  DevToolsPipe& pipe() { return *pipe_; }
  // What the browser wrote to its standard error (for failure messages).
  std::string browserLog() const;

 private:
  void launch(const std::string& executable);
  void stop();

  std::vector<std::string> extraArguments_;
  std::filesystem::path profile_;
  pid_t pid_ = -1;
  std::unique_ptr<DevToolsPipe> pipe_;
};

}  // namespace gm::test
