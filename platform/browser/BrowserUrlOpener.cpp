#include "platform/browser/BrowserUrlOpener.h"

#include <emscripten.h>

// Outside any namespace: emscripten binds these by their C names.
// clang-format off
EM_JS(int, gravmoor_open_in_new_tab, (const char* address), {
  var tab = window.open(UTF8ToString(address), '_blank');
  if (!tab) return 0;
  tab.opener = null;
  return 1;
});
// clang-format on

namespace gm {

bool BrowserUrlOpener::open(const std::string& address) { return gravmoor_open_in_new_tab(address.c_str()) != 0; }

}  // namespace gm
