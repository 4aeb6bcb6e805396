#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace gm::test {

// One quoted include of a product source: the including file and the named
// header, both relative to the tree's root.
struct Include {
  std::string file;
  int line = 0;
  std::string header;
};

// Every quoted include in the product's folders (not tests/ or bench/) below root.
std::vector<Include> productIncludes(const std::filesystem::path& root);

// The unit a file belongs to: "platform/<floor>" inside the platform,
// "path_follower" for the path follower's files, else its top folder.
std::string unitOf(const std::string& path);

// One line per include that reaches a unit its own may not: a folder above
// its own in the link graph, the other game, or a higher floor of the platform.
std::vector<std::string> layerViolations(const std::vector<Include>& includes);

}  // namespace gm::test
