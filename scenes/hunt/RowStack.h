#pragma once
#include "platform/core/Behaviour.h"

// Lays the active children of its UI element out in a column from the top,
// `spacing` canvas units apart; it looks again only when their number changes
// (rows are added by code, never moved by hand).
class RowStack : public gm::Behaviour {
 public:
  float spacing = 60.0f;  // canvas units from one row's top to the next

  void onLateFrame() override;

 private:
  int laidOut = -1;
};
