/*
 * Reads the page size from JavaScript and remembers the last size and pixel ratio, so that polling
 * reports differences only.
 */
#include "platform/browser/BrowserViewport.h"

#include <emscripten.h>
#include <emscripten/html5.h>

// clang-format off
EM_JS(int, gravmoor_viewport_width, (), { return Math.max(1, Math.floor(window.innerWidth)); });
EM_JS(int, gravmoor_viewport_height, (), { return Math.max(1, Math.floor(window.innerHeight)); });
// clang-format on

namespace gm {

glm::ivec2 BrowserViewport::size() { return {gravmoor_viewport_width(), gravmoor_viewport_height()}; }

std::optional<glm::ivec2> BrowserViewport::changed() {
  const glm::ivec2 now = size();
  const double ratio = emscripten_get_device_pixel_ratio();
  // size_ starts at zero while the page functions return at least 1, so the first call differs.
  if (now == size_ && ratio == ratio_) return std::nullopt;
  size_ = now;
  ratio_ = ratio;
  return now;
}

}  // namespace gm
