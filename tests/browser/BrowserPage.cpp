/*
 * Drives one browser tab by sending DevTools commands over the browser's pipe and reading back the
 * events that collect there. The constructor opens the tab and attaches to it, and the session id
 * it gets marks both the commands meant for the page and the events that came from it. Those
 * events sit in one growing list with everything else the browser reports, so navigation notes the
 * list's length before it sends its command and then searches from there. Console lines are built
 * from the same list when a caller asks for them.
 */
#include "tests/browser/BrowserPage.h"

#include <chrono>

#include "tests/browser/Base64.h"

namespace gm::test {

using nlohmann::json;

namespace {

// Strings are taken raw, since dump() would put quotes round them; the number 42 becomes "42". An
// argument sent without a value, such as undefined or an object, falls back to its description and
// then to its type name.
std::string textOf(const json& argument) {
  if (argument.contains("value")) {
    const json& value = argument["value"];
    return value.is_string() ? value.get<std::string>() : value.dump();
  }
  return argument.value("description", argument.value("type", std::string("?")));
}

}  // namespace

BrowserPage::BrowserPage(HeadlessChromium& browser, glm::ivec2 viewport) : browser_(browser), viewport_(viewport) {
  DevToolsPipe& pipe = browser_.pipe();
  targetId_ = pipe.call("Target.createTarget", {{"url", "about:blank"}})["targetId"];
  sessionId_ = pipe.call("Target.attachToTarget", {{"targetId", targetId_}, {"flatten", true}})["sessionId"];
  // Taken before the two enable calls, so events they set off are still ahead of the cursor.
  eventsRead_ = pipe.events().size();
  call("Page.enable");
  call("Runtime.enable");
  // A phone-like page: the viewport in CSS pixels at one device pixel each, touch events on.
  call("Emulation.setDeviceMetricsOverride",
       {{"width", viewport.x}, {"height", viewport.y}, {"deviceScaleFactor", 1}, {"mobile", false}});
  call("Emulation.setTouchEmulationEnabled", {{"enabled", true}, {"maxTouchPoints", 5}});
}

BrowserPage::~BrowserPage() {
  // Sent to the browser, not to the tab's session. An exception must not leave a destructor, and
  // the browser has to outlive this page because only a reference is held.
  try {
    browser_.pipe().call("Target.closeTarget", {{"targetId", targetId_}}, "", std::chrono::seconds(5));
  } catch (const DevToolsError&) {
    // The browser itself is closing or gone.
  }
}

json BrowserPage::call(const std::string& method, const json& params, Milliseconds timeout) {
  return browser_.pipe().call(method, params, sessionId_, timeout);
}

void BrowserPage::navigate(const std::string& url, Milliseconds timeout) {
  // Noted before the command: the load event may be filed while call() is still waiting for the
  // answer.
  const std::size_t from = browser_.pipe().events().size();
  const json result = call("Page.navigate", {{"url", url}}, timeout);
  // An unreachable address still gets a normal answer, with the failure in errorText, so call()
  // alone would not throw.
  if (result.contains("errorText")) throw DevToolsError("could not open " + url + ": " + result["errorText"].dump());
  waitForLoad(from, timeout);
}

void BrowserPage::reload(Milliseconds timeout) {
  const std::size_t from = browser_.pipe().events().size();
  call("Page.reload", {{"ignoreCache", false}}, timeout);
  waitForLoad(from, timeout);
}

void BrowserPage::waitForLoad(std::size_t from, Milliseconds timeout) {
  const std::string session = sessionId_;
  const long at = browser_.pipe().waitForEvent(
      [&session](const json& event) {
        // The session must match too, or another tab's load event would end the wait.
        return event.value("method", "") == "Page.loadEventFired" && event.value("sessionId", "") == session;
      },
      from, timeout);
  if (at < 0) throw DevToolsError("the page did not finish loading in time");
}

// Turns each event into console text once: eventsRead_ moves past every event, including those of
// other sessions, and keeps its place between calls.
void BrowserPage::collectConsole() {
  const std::vector<json>& events = browser_.pipe().events();
  for (; eventsRead_ < events.size(); ++eventsRead_) {
    const json& event = events[eventsRead_];
    if (event.value("sessionId", "") != sessionId_) continue;
    const std::string method = event.value("method", "");
    if (method == "Runtime.consoleAPICalled") {
      std::string line;
      for (const json& argument : event["params"]["args"])
        line.append(line.empty() ? "" : " ").append(textOf(argument));
      console_.push_back(line);
    } else if (method == "Runtime.exceptionThrown") {
      const json& details = event["params"]["exceptionDetails"];
      const json exception = details.value("exception", json::object());
      console_.push_back("Uncaught: " + exception.value("description", details.value("text", std::string("?"))));
    }
  }
}

const std::vector<std::string>& BrowserPage::consoleLines() {
  browser_.pipe().pump();
  collectConsole();
  return console_;
}

// Lines already collected count as well, so a caller who wants only new ones passes the earlier
// line count as `from`.
long BrowserPage::waitForConsole(const std::string& text, Milliseconds timeout, std::size_t from) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (std::size_t next = from;;) {
    collectConsole();
    for (; next < console_.size(); ++next) {
      if (console_[next].find(text) != std::string::npos) return static_cast<long>(next);
    }
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return -1;
    // Everything up to here has been searched, so any later event, of whatever kind, is reason to
    // collect again.
    const std::size_t seen = browser_.pipe().events().size();
    browser_.pipe().waitForEvent([](const json&) { return true; }, seen, left);
  }
}

std::string BrowserPage::consoleText() {
  std::string text;
  for (const std::string& line : consoleLines()) text += line + "\n";
  return text;
}

json BrowserPage::evaluate(const std::string& expression, Milliseconds timeout) {
  const json result =
      call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}}, timeout);
  // A script that throws still gets an answer from the command itself; the exception is turned
  // into a DevToolsError here.
  if (result.contains("exceptionDetails")) {
    throw DevToolsError("the page's script failed: " + result["exceptionDetails"].dump());
  }
  // A result with no value, such as undefined, comes back as JSON null.
  return result["result"].value("value", json());
}

void BrowserPage::touch(const std::string& type, const std::vector<TouchPoint>& points) {
  json list = json::array();
  for (const TouchPoint& point : points) list.push_back({{"x", point.at.x}, {"y", point.at.y}, {"id", point.id}});
  call("Input.dispatchTouchEvent", {{"type", type}, {"touchPoints", list}});
}

void BrowserPage::tap(glm::vec2 at) {
  touch("touchStart", {{at, 1}});
  waitFrames(3);
  // The points are those still down, so lifting the only finger sends an empty list.
  touch("touchEnd", {});
  waitFrames(3);
}

void BrowserPage::click(glm::vec2 at) {
  const auto mouse = [&](const char* type, int buttons) {
    call("Input.dispatchMouseEvent",
         {{"type", type}, {"x", at.x}, {"y", at.y}, {"button", "left"}, {"buttons", buttons}, {"clickCount", 1}});
  };
  // Moves the pointer there first, so the page sees it arrive before the button goes down.
  call("Input.dispatchMouseEvent", {{"type", "mouseMoved"}, {"x", at.x}, {"y", at.y}});
  mouse("mousePressed", 1);
  waitFrames(3);
  mouse("mouseReleased", 0);
  waitFrames(3);
}

void BrowserPage::resize(glm::ivec2 viewport) {
  viewport_ = viewport;
  call("Emulation.setDeviceMetricsOverride",
       {{"width", viewport.x}, {"height", viewport.y}, {"deviceScaleFactor", 1}, {"mobile", false}});
}

void BrowserPage::waitFrames(int frames) {
  // Animation frames of the page: the game's loop runs from them, so each
  // one has seen at least the events sent before it.
  evaluate(
      "new Promise(done => { let left = " + std::to_string(frames) +
      "; const next = () => (--left <= 0 ? done(true) : requestAnimationFrame(next)); requestAnimationFrame(next); })");
}

void BrowserPage::waitMilliseconds(int milliseconds) {
  // The command's timeout is the wait plus 30 seconds, so a long timer does not run into the
  // default limit.
  evaluate("new Promise(done => setTimeout(() => done(true), " + std::to_string(milliseconds) + "))",
           Milliseconds(milliseconds) + std::chrono::seconds(30));
}

std::vector<std::uint8_t> BrowserPage::screenshotPng() {
  const json shot = call("Page.captureScreenshot", {{"format", "png"}});
  return decodeBase64(shot.value("data", ""));
}

}  // namespace gm::test
