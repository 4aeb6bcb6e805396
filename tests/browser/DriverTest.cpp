// The browser driver and site server against a page of their own: a WebGL2
// canvas, touches, console lines and storage over a reload.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "scenes/DemoScene.h"
#include "tests/browser/BrowserFixture.h"
#include "tests/browser/PixelChecks.h"

namespace {

// A loopback port that was free a moment ago and that nobody listens on.
int closedPort() {
  // The port is left at 0, so the system picks a free one and getsockname() reads it back. The
  // socket never listens and is closed, so a connection to that port should be refused.
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

using gm::test::bytesOf;
using gm::test::near;
using gm::test::pixelAt;

class Driver : public BrowserFixture {
 protected:
  void SetUp() override { serve(gm::test::fixtureFolder()); }
  gm::test::BrowserPage& openFixture(glm::ivec2 viewport) {
    gm::test::BrowserPage& page = openPage(viewport);
    page.navigate(url("/index.html"));
    // The load event alone does not prove that anything was drawn, so the page's own line is
    // awaited before a test looks at pixels.
    EXPECT_GE(page.waitForConsole("fixture: first frame drawn", std::chrono::seconds(20)), 0) << page.consoleText();
    return page;
  }
};

class DriverViewport : public Driver, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(DriverViewport, ShowsTheWebGl2CanvasAtTheViewportSize) {
  const glm::ivec2 size = GetParam();
  gm::test::BrowserPage& page = openFixture(size);
  EXPECT_GE(page.waitForConsole("fixture: renderer", std::chrono::seconds(1)), 0) << page.consoleText();
  const auto image = screenshot();
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, size.x);
  ASSERT_EQ(image->height, size.y);
  // Samples the middle of the upper and lower halves: at 1280 x 720 these are (640, 180) and (640,
  // 540).
  EXPECT_TRUE(near(pixelAt(*image, size.x / 2, size.y / 4), bytesOf(DemoSceneLayout::kSky), 2));
  EXPECT_TRUE(near(pixelAt(*image, size.x / 2, size.y * 3 / 4), bytesOf(DemoSceneLayout::kGround), 2));
  // The last pixel, (1279, 719) at 1280 x 720, shows whether the canvas reaches the right and
  // bottom edges.
  EXPECT_TRUE(near(pixelAt(*image, size.x - 1, size.y - 1), bytesOf(DemoSceneLayout::kGround), 2)) << "not filled";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, DriverViewport,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(844, 390)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

TEST_F(Driver, TouchesArriveInOrderWherePlacedAndShowWhileDown) {
  gm::test::BrowserPage& page = openFixture({1280, 720});
  // Leaves out the lines printed while the page loaded, so the comparison below sees only the
  // touches.
  const std::size_t from = page.consoleLines().size();
  page.touch("touchStart", {{{100, 200}, 4}});
  page.touch("touchMove", {{{300, 250}, 4}});
  // Gives the page time to draw the moved touch before the picture is taken; the finger must still
  // be down then.
  page.waitFrames(2);
  const auto held = screenshot();
  page.touch("touchEnd", {});
  // The end event carries no point, yet the page reports the last place, 300 250. Waiting for this
  // line means the earlier ones are in too.
  ASSERT_GE(page.waitForConsole("fixture: touchend 4 300 250", std::chrono::seconds(5), from), 0) << page.consoleText();
  const std::vector<std::string>& lines = page.consoleLines();
  const std::vector<std::string> sent(lines.begin() + static_cast<long>(from), lines.end());
  // Comparing the whole list also catches a repeated, extra or misplaced line.
  EXPECT_EQ(sent, (std::vector<std::string>{"fixture: touchstart 4 100 200", "fixture: touchmove 4 300 250",
                                            "fixture: touchend 4 300 250"}));
  ASSERT_TRUE(held);
  // This pixel is well away from the touch at (300, 250), so it is the page's own sign that a
  // touch is down.
  EXPECT_TRUE(near(pixelAt(*held, 640, 100), bytesOf(DemoSceneLayout::kJoystickKnob), 2));
}

TEST_F(Driver, StorageOfThePageOutlivesAReload) {
  gm::test::BrowserPage& page = openFixture({1280, 720});
  EXPECT_GE(page.waitForConsole("fixture: load 1", std::chrono::seconds(1)), 0) << page.consoleText();
  // Without this index the first load's "first frame drawn" line would satisfy the last wait at
  // once.
  const std::size_t before = page.consoleLines().size();
  page.reload();
  EXPECT_GE(page.waitForConsole("fixture: load 2", std::chrono::seconds(10), before), 0) << page.consoleText();
  EXPECT_GE(page.waitForConsole("fixture: first frame drawn", std::chrono::seconds(10), before), 0);
}

TEST_F(Driver, AFailedLoadAndAPageScriptErrorAreErrors) {
  // Opens a blank page, not the fixture, because the first navigation has to fail.
  gm::test::BrowserPage& page = openPage({640, 360});
  EXPECT_THROW(page.navigate("http://127.0.0.1:" + std::to_string(closedPort()) + "/index.html"),
               gm::test::DevToolsError);
  // The same page must still load a good address after the failed one, and below it must still run
  // script after an exception.
  page.navigate(url("/index.html"));
  EXPECT_THROW(page.evaluate("no_such_function()"), gm::test::DevToolsError);
  EXPECT_EQ(page.evaluate("6 * 7"), 42);
}

}  // namespace
