#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiScrollbar.h"

// Slides the row of level buttons and the scroll bar's handle with the bar's value.
class LevelStripScroller : public gm::Behaviour {
 public:
  gm::Ref<gm::UiScrollbar> scrollbar;
  gm::Ref<gm::RectTransform> strip;   // moves left as the value grows
  gm::Ref<gm::RectTransform> handle;  // moves right along the bar
  float stripTravel = 0.0f;           // canvas units from value 0 to 1
  float handleTravel = 0.0f;
  float keepInside = 0.0f;  // canvas units from the view's centre a revealed button's centre may lie

  void onCreate() override;
  void place(float value);
  // Scrolls just far enough to show a button of the strip (the focus moved to it).
  void reveal(const gm::RectTransform& button);
  auto references() { return std::tie(scrollbar, strip, handle); }
};
