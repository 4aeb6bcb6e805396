/*
 * Builds two short descriptions of the machine from sysfs, /etc/os-release and uname, and falls
 * back to plainer text when a source gives nothing.
 */
#include "platform/services/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>

namespace gm {
namespace {

// A file that cannot be opened gives an empty string, which model treats as no product name.
// Trailing spaces are cut, so a name of spaces alone counts as empty too.
std::string firstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string osReleasePrettyName() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    // 12 is the length of PRETTY_NAME= itself. The value may still be quoted, and the next step
    // drops the first and last characters.
    std::string value = line.substr(12);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}

}  // namespace

std::string DeviceInfo::model() {
  const std::string product = firstLine("/sys/devices/virtual/dmi/id/product_name");
  if (!product.empty()) return product;
  utsname names{};
  if (uname(&names) != 0) return "Linux";
  return std::string("Linux ") + names.machine;
}

std::string DeviceInfo::operatingSystem() {
  utsname names{};
  const bool known = uname(&names) == 0;
  std::string name = osReleasePrettyName();
  if (name.empty()) name = known ? names.sysname : "Linux";
  // The release is added only when uname succeeded, as in "Some Linux (kernel 6.1.0)".
  if (known) name += std::string(" (kernel ") + names.release + ")";
  return name;
}

}  // namespace gm
