#pragma once
#include "platform/services/UrlOpener.h"

namespace gm {

// Starts xdg-open with the address as its only argument, without a shell.
class SpawnUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& address) override;
};

}  // namespace gm
