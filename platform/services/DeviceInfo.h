#pragma once
#include <string>

namespace gm {

// What the feedback mail says about the machine.
class DeviceInfo {
 public:
  // The machine's product name when the firmware gives one, else "Linux <machine>".
  static std::string model();
  // PRETTY_NAME of /etc/os-release (or the kernel name) with the kernel release.
  static std::string operatingSystem();
};

}  // namespace gm
