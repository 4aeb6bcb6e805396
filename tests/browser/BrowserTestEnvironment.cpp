/*
 * Works out, from environment variables and the source path compiled in as GRAVMOOR_SOURCE_DIR,
 * where the browser tests find their pages and whether they must run.
 */
#include "tests/browser/BrowserTestEnvironment.h"

#include <cstdlib>
#include <string_view>

namespace gm::test {
namespace fs = std::filesystem;

bool browserTestsRequired() {
  const char* value = std::getenv("GRAVMOOR_WEB_TEST_REQUIRED");
  // An unset variable, an empty one or "true" leaves the tests optional.
  return value != nullptr && std::string_view(value) == "1";
}

fs::path siteFolder() {
  const char* value = std::getenv("GRAVMOOR_WEB_SITE");
  if (value != nullptr && *value != '\0') return value;
  return fs::path(GRAVMOOR_SOURCE_DIR) / "build-web" / "site";
}

fs::path fixtureFolder() { return fs::path(GRAVMOOR_SOURCE_DIR) / "tests" / "browser" / "fixture"; }

std::string missingSiteReason() {
  const fs::path site = siteFolder();
  std::error_code ec;
  for (const char* page : {"rampage.html", "hunt.html"}) {
    // With the error code, a path that cannot be examined counts as missing and throws nothing.
    if (!fs::is_regular_file(site / page, ec)) {
      return "no browser build: " + (site / page).string() + " is missing (make web builds it)";
    }
  }
  return {};
}

}  // namespace gm::test
