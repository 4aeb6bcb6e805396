/*
 * Scans the items in their stored order, so the first of that name wins; null when none matches.
 */
#include "platform/render/CameraPass.h"

namespace gm {

const DrawItem* CameraPass::find(std::string_view object) const {
  for (const DrawItem& item : items) {
    if (item.object == object) return &item;
  }
  return nullptr;
}

}  // namespace gm
