/*
 * Collects the quoted includes of the product's sources and reports those that cross a layer
 * boundary the wrong way. productIncludes() yields file, line and header; layerViolations() turns
 * both ends into units with unitOf() and asks allowed() about the pair. Two rule sets apply: a
 * table of permitted units for code above the platform, and ordered floors for the folders inside
 * it. A new folder has to be entered in these tables, or its includes are either not scanned or
 * refused.
 */
#include "tests/architecture/IncludeGraph.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace gm::test {
namespace {

namespace fs = std::filesystem;

// Only these folders are scanned, and one that does not exist is skipped. Headers elsewhere are
// still judged when a scanned file includes them.
const std::vector<std::string> kProductFolders = {
    "platform",      "state", "util",       "assets", "rampage", "rampage_levels",
    "rampage_menus", "hunt",  "hunt_menus", "ads",    "scenes",  "app"};

// These files lie in the rampage folder but form a unit of their own, so hunt may include them
// without gaining access to the rest of rampage. Entries are matched as whole paths from the root
// with forward slashes.
const std::set<std::string> kPathFollowerFiles = {"rampage/PathWay.h", "rampage/PathWay.cpp", "rampage/Way_Points.h",
                                                  "rampage/Way_Points.cpp"};

// The link graph: what each unit above the platform may include, besides itself.
const std::map<std::string, std::set<std::string>>& allowedUnits() {
  // Built once, on first use. Permissions are not followed from unit to unit: hunt_menus lists
  // path_follower itself although hunt already may include it.
  static const std::map<std::string, std::set<std::string>> allowed = [] {
    std::map<std::string, std::set<std::string>> a;
    a["platform"] = {};
    for (const char* leaf : {"path_follower", "state", "util", "assets", "ads"}) a[leaf] = {"platform"};
    a["rampage"] = {"platform", "state", "path_follower"};
    a["rampage_levels"] = {"platform", "state", "path_follower", "rampage"};
    a["rampage_menus"] = {"platform", "state", "path_follower", "rampage", "rampage_levels"};
    a["hunt"] = {"platform", "path_follower"};
    a["hunt_menus"] = {"platform", "path_follower", "hunt"};
    a["scenes"] = {"platform", "state",          "util",          "assets", "ads",       "path_follower",
                   "rampage",  "rampage_levels", "rampage_menus", "hunt",   "hunt_menus"};
    // Copies the scenes entry, so it must come after that entry is filled; scenes itself is then
    // added.
    a["app"] = a["scenes"];
    a["app"].insert("scenes");
    return a;
  }();
  return allowed;
}

// The platform's floors, bottom first: a folder may include its own floor and those below.
const std::vector<std::vector<std::string>> kPlatformFloors = {{"math", "tasks", "input_state"},
                                                               {"core"},
                                                               {"services"},
                                                               {"prefs"},
                                                               {"physics"},
                                                               {"audio"},
                                                               {"input"},
                                                               {"render"},
                                                               {"animation"},
                                                               {"window", "browser", "runtime"}};

// Returns the index of the floor, 0 at the bottom, or -1 for a folder on no floor: core gives 1,
// render 7, an unlisted name -1.
int floorOf(const std::string& folder) {
  for (std::size_t i = 0; i < kPlatformFloors.size(); ++i) {
    const auto& floor = kPlatformFloors[i];
    if (std::find(floor.begin(), floor.end(), folder) != floor.end()) return static_cast<int>(i);
  }
  return -1;
}

// With no slash find() returns npos and the whole path comes back.
std::string topFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// True only for a folder inside the platform; the bare unit "platform", which unitOf() gives a
// file directly in it, goes through the table instead.
bool isPlatformUnit(const std::string& unit) { return unit.rfind("platform/", 0) == 0; }

// Whether a file of unit `from` may include a header of unit `to`.
bool allowed(const std::string& from, const std::string& to) {
  if (from == to) return true;
  const bool fromPlatform = isPlatformUnit(from);
  const bool toPlatform = isPlatformUnit(to);
  if (fromPlatform && toPlatform) {
    // Nine characters is the length of "platform/". Render, floor 7, may include core, floor 1,
    // but not the reverse; math and tasks share floor 0 and may include each other.
    const int fromFloor = floorOf(from.substr(9));
    const int toFloor = floorOf(to.substr(9));
    // A folder on no floor is refused on either side, so a new one cannot slip past the order.
    return fromFloor >= 0 && toFloor >= 0 && toFloor <= fromFloor;
  }
  // Nothing in a platform folder may reach up into a unit above it.
  if (fromPlatform) return false;
  const auto rule = allowedUnits().find(from);
  // A unit without an entry may include only itself.
  if (rule == allowedUnits().end()) return false;
  // Every platform folder counts as the single unit "platform" here, so code above is not bound by
  // the floors.
  return rule->second.count(toPlatform ? "platform" : to) > 0;
}

bool isSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

}  // namespace

std::vector<Include> productIncludes(const fs::path& root) {
  // Angle-bracket includes do not match, so system headers are left out. The custom raw string
  // delimiter is needed because the pattern itself contains a parenthesis followed by a quote,
  // which would end a plain one.
  static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  for (const std::string& folder : kProductFolders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || !isSource(entry.path())) continue;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      std::ifstream in(entry.path());
      std::string text;
      for (int line = 1; std::getline(in, text); ++line) {
        std::smatch m;
        if (std::regex_search(text, m, quoted)) found.push_back({file, line, m[1].str()});
      }
    }
  }
  // Directory iteration has no specified order; sorting by file and line makes the result the same
  // on each run.
  std::sort(found.begin(), found.end(),
            [](const Include& a, const Include& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
  return found;
}

// The path follower files are checked first, as their folder alone would make them rampage.
// Otherwise platform/render/ads/AdStandIn.h gives platform/render, however deep it lies, and
// hunt/GameController.h gives hunt.
std::string unitOf(const std::string& path) {
  if (kPathFollowerFiles.count(path) > 0) return "path_follower";
  const std::string top = topFolder(path);
  if (top != "platform") return top;
  const std::string rest = path.substr(top.size() + 1);
  const std::size_t slash = rest.find('/');
  return slash == std::string::npos ? top : top + "/" + rest.substr(0, slash);
}

// Gives one message per offending include, in the order received. Headers are judged as written,
// so they must be spelled from the root: a bare Foo.h becomes a unit of that name and is refused.
std::vector<std::string> layerViolations(const std::vector<Include>& includes) {
  std::vector<std::string> out;
  for (const Include& include : includes) {
    const std::string from = unitOf(include.file);
    const std::string to = unitOf(include.header);
    if (allowed(from, to)) continue;
    out.push_back(include.file + ":" + std::to_string(include.line) + " (" + from + ") includes " + include.header +
                  " (" + to + ")");
  }
  return out;
}

}  // namespace gm::test
