#pragma once

// The three pictures of the time bar, painted in code and served under the
// resource paths the bar loads: "GamePlay/timebar_back", "GamePlay/timebar"
// and "GamePlay/timebar_clock", and a red bar laid over the bar in a level's
// last seconds. Sizes are pixels of the 960 x 640 reference.
class TimeBarTextures {
 public:
  TimeBarTextures() = delete;

  static constexpr const char* kWarningBar = "GamePlay/timebar_warning";

  static void registerAll();
};
