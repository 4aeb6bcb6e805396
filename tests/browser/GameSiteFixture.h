#pragma once
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/browser/BrowserFixture.h"

// The built site (build-web/site) served on 127.0.0.1 to a headless Chromium;
// a missing site or browser skips the test (fails it under make web-test).
// Screenshots taken through shot() are also written to $GRAVMOOR_WEB_SHOTS
// when it names a folder.
class GameSiteFixture : public BrowserFixture {
 protected:
  static constexpr const char* kFirstFrame = "Page: first frame drawn";

  void SetUp() override {
    const std::string missing = gm::test::missingSiteReason();
    GM_BROWSER_NEEDS(missing.empty(), missing);
    serve(gm::test::siteFolder());
  }

  // The game's page with the desktop build's command-line arguments, once its first frame is drawn.
  gm::test::BrowserPage& openGame(const std::string& game, const std::string& arguments, glm::ivec2 viewport,
                                  const std::string& pageParameters = "") {
    gm::test::BrowserPage& page = openPage(viewport);
    std::string address = "/" + game + ".html?args=" + escaped(arguments);
    if (!pageParameters.empty()) address += "&" + pageParameters;
    page.navigate(url(address));
    waitForFirstFrame(0);
    return page;
  }
  void waitForFirstFrame(std::size_t from) {
    if (page_->waitForConsole(kFirstFrame, std::chrono::seconds(60), from) < 0) {
      throw gm::test::DevToolsError(std::string("no \"") + kFirstFrame + "\" line; the console said:\n" +
                                    page_->consoleText());
    }
  }
  // A screenshot, kept as NAME.png in $GRAVMOOR_WEB_SHOTS when that is set.
  std::optional<gm::PixelImage> shot(const std::string& name) {
    const std::vector<std::uint8_t> png = page_->screenshotPng();
    if (const char* folder = std::getenv("GRAVMOOR_WEB_SHOTS")) {
      std::filesystem::create_directories(folder);
      std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    std::string error;
    std::optional<gm::PixelImage> image = gm::PixelImage::decode(png, error);
    EXPECT_TRUE(image) << name << ": " << error;
    return image;
  }
  // Screenshots until one passes the check or the time is up.
  std::optional<gm::PixelImage> pictureWhere(const std::function<bool(const gm::PixelImage&)>& check,
                                             std::chrono::seconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    do {
      std::optional<gm::PixelImage> image = gm::PixelImage::decode(page_->screenshotPng());
      if (image && check(*image)) return image;
      page_->waitMilliseconds(250);
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
  }
  // Waits until the page's log holds the text, from line `from` on.
  bool logged(const std::string& text, std::chrono::milliseconds timeout, std::size_t from = 0) {
    return page_->waitForConsole(text, timeout, from) >= 0;
  }

  // Percent escapes for a query value (spaces as %20, so any decoder reads them back).
  static std::string escaped(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
      if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
        out.push_back(static_cast<char>(c));
      } else {
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", c);
        out += escape;
      }
    }
    return out;
  }
};
