/*
 * Clicks the attack button's UiButton on the frame "Jump" goes down, and does nothing if the
 * reference is unset or the component is missing.
 */
#include "scenes/hunt/HuntAttackKeys.h"

#include "platform/input/Input.h"
#include "platform/render/ui/UiButton.h"

void HuntAttackKeys::onFrame() {
  if (!gm::Input::getButtonDown("Jump")) return;
  if (gm::UiButton* button = attackButton ? attackButton->getComponent<gm::UiButton>() : nullptr) button->click();
}
