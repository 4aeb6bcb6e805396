#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PixelImage.h"
#include "tests/browser/BrowserPage.h"
#include "tests/browser/BrowserTestEnvironment.h"
#include "tests/browser/HeadlessChromium.h"
#include "tests/support/StaticFolderServer.h"

// A headless Chromium of the test's own and a server of one folder on
// 127.0.0.1; a missing browser skips the test (fails it under make web-test).
class BrowserFixture : public ::testing::Test {
 protected:
  void serve(const std::filesystem::path& folder) {
    const std::string executable = gm::test::HeadlessChromium::find();
    GM_BROWSER_NEEDS(!executable.empty(), "no Chromium: set GRAVMOOR_BROWSER or put chromium on the PATH");
    // Long enough for the longest browser test; it stops with the test anyway.
    server_ = std::make_unique<gm::test::StaticFolderServer>(
        folder, gm::test::StaticFolderServer::Options{
                    .lifetime = std::chrono::minutes(10), .maxConnections = 4096, .extraHeaders = ""});
    browser_ = std::make_unique<gm::test::HeadlessChromium>(executable);
  }
  // Ends the page and the browser and starts a fresh browser with these extra switches.
  void restartBrowser(std::vector<std::string> extraArguments) {
    page_.reset();
    browser_.reset();
    browser_ =
        std::make_unique<gm::test::HeadlessChromium>(gm::test::HeadlessChromium::find(), std::move(extraArguments));
  }
  bool ready() const { return browser_ != nullptr; }

  gm::test::BrowserPage& openPage(glm::ivec2 viewport) {
    page_ = std::make_unique<gm::test::BrowserPage>(*browser_, viewport);
    return *page_;
  }
  std::string url(const std::string& path) const { return server_->url(path); }

  std::optional<gm::PixelImage> screenshot() {
    std::string error;
    std::optional<gm::PixelImage> image = gm::PixelImage::decode(page_->screenshotPng(), error);
    EXPECT_TRUE(image) << "screenshot: " << error;
    return image;
  }

  std::unique_ptr<gm::test::StaticFolderServer> server_;
  std::unique_ptr<gm::test::HeadlessChromium> browser_;
  std::unique_ptr<gm::test::BrowserPage> page_;
};
