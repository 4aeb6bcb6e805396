#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "tests/browser/HeadlessChromium.h"

namespace gm::test {

// One touch point in page (CSS) pixels, y down from the top edge.
struct TouchPoint {
  glm::vec2 at{0.0f};
  int id = 0;
};

// A tab of the browser, attached over the pipe, of a fixed viewport size
// with touch input: navigation, console lines, script, touches, screenshots.
class BrowserPage {
 public:
  using Milliseconds = std::chrono::milliseconds;

  BrowserPage(HeadlessChromium& browser, glm::ivec2 viewport);
  ~BrowserPage();
  BrowserPage(const BrowserPage&) = delete;
  BrowserPage& operator=(const BrowserPage&) = delete;

  // Opens the address and waits for the page's load event.
  void navigate(const std::string& url, Milliseconds timeout = std::chrono::seconds(30));
  void reload(Milliseconds timeout = std::chrono::seconds(30));

  // Every console line of the page so far (arguments joined by spaces), with
  // uncaught exceptions as "Uncaught: ..." lines.
  const std::vector<std::string>& consoleLines();
  // Waits for a console line that holds the text, among the lines from index
  // `from` on; its index, or -1 after the timeout.
  long waitForConsole(const std::string& text, Milliseconds timeout, std::size_t from = 0);
  // All console lines, one a line, for failure messages.
  std::string consoleText();

  // Runs the expression in the page (promises awaited) and gives its value.
  nlohmann::json evaluate(const std::string& expression, Milliseconds timeout = std::chrono::seconds(30));
  // "touchStart", "touchMove", "touchEnd": the points still down (none for the end).
  void touch(const std::string& type, const std::vector<TouchPoint>& points);
  // A touch held at one point for a few frames, then lifted.
  void tap(glm::vec2 at);
  // A left mouse button pressed and let go at one point (page pixels, y down) a few frames apart.
  void click(glm::vec2 at);
  // The viewport takes a new size, as a phone turned or a window resized.
  void resize(glm::ivec2 viewport);
  // Waits for that many of the page's animation frames.
  void waitFrames(int frames);
  // Waits in the page's own time (a timer of the page).
  void waitMilliseconds(int milliseconds);
  // The page as a PNG of viewport size.
  std::vector<std::uint8_t> screenshotPng();
  glm::ivec2 viewport() const { return viewport_; }

 private:
  nlohmann::json call(const std::string& method, const nlohmann::json& params = nlohmann::json::object(),
                      Milliseconds timeout = std::chrono::seconds(30));
  void waitForLoad(std::size_t from, Milliseconds timeout);
  void collectConsole();

  HeadlessChromium& browser_;
  glm::ivec2 viewport_;
  std::string targetId_;
  std::string sessionId_;
  std::size_t eventsRead_ = 0;
  std::vector<std::string> console_;
};

}  // namespace gm::test
