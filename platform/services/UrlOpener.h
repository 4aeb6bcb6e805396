#pragma once
#include <string>

namespace gm {

// Hands an address to the system (browser, store, mail app). The address has
// already passed the application's scheme check.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool open(const std::string& address) = 0;
};

}  // namespace gm
