/*
 * Switches the referenced object in step with its own enabling, or opposite to it.
 */
#include "scenes/ads/ShownWithPanel.h"

void ShownWithPanel::onEnable() {
  if (shown) shown->setActive(!hiddenInstead);
}

void ShownWithPanel::onDisable() {
  if (shown) shown->setActive(hiddenInstead);
}
