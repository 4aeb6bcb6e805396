#pragma once
#include "platform/services/UrlOpener.h"

namespace gm {

// Opens the address in a new browser tab that cannot reach back into this
// page. False when the browser blocked the tab.
class BrowserUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& address) override;
};

}  // namespace gm
