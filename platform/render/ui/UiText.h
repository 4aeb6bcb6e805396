#pragma once
#include <string>

#include "platform/render/TextAnchor.h"
#include "platform/render/ui/UiGraphic.h"

namespace gm {

// A text label placed in its rectangle by alignment.
class UiText : public UiGraphic {
 public:
  std::string text;
  int fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace gm
