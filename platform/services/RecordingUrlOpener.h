#pragma once
#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace gm {

// Headless runs and tests: remembers the addresses instead of opening them.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& address) override {
    opened_.push_back(address);
    return true;
  }
  const std::vector<std::string>& opened() const { return opened_; }
  void clear() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
};

}  // namespace gm
