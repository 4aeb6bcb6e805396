/*
 * Limits the fill both when set and when read, since fillAmount can be written directly.
 */
#include "platform/render/ui/UiImage.h"

#include <algorithm>

namespace gm {

void UiImage::setFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

float UiImage::visibleFraction() const { return type == ImageType::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f; }

}  // namespace gm
