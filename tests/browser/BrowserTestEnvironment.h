#pragma once
#include <filesystem>
#include <string>

namespace gm::test {

// Where the browser tests find the built site and their own fixture page,
// and whether a missing browser or site fails them (make web-test sets
// GRAVMOOR_WEB_TEST_REQUIRED=1) or skips them (a plain ctest run).
bool browserTestsRequired();
// $GRAVMOOR_WEB_SITE, else build-web/site in the source folder.
std::filesystem::path siteFolder();
std::filesystem::path fixtureFolder();
// Why the tests cannot run against the site, or empty when they can.
std::string missingSiteReason();

}  // namespace gm::test

// Skips the test, or fails it when the browser tests are required, unless the condition holds.
#define GM_BROWSER_NEEDS(condition, why)                             \
  do {                                                               \
    if (!(condition)) {                                              \
      if (::gm::test::browserTestsRequired()) GTEST_FAIL() << (why); \
      GTEST_SKIP() << (why);                                         \
    }                                                                \
  } while (false)
