#pragma once

namespace gm {

// How the window's recent frames went, smoothed over about half a second:
// frames per second of real time and where a frame's time goes.
struct FrameStats {
  float framesPerSecond = 0.0f;
  float logicMilliseconds = 0.0f;    // the engine's step without drawing
  float drawingMilliseconds = 0.0f;  // drawing the frame and showing it

  // One frame's measurements, in seconds.
  void add(float frameSeconds, float logicSeconds, float drawingSeconds) {
    constexpr float kWeight = 0.05f;
    const auto blend = [](float& value, float sample) {
      value = value == 0.0f ? sample : value + (sample - value) * kWeight;
    };
    if (frameSeconds > 0.0f) blend(framesPerSecond, 1.0f / frameSeconds);
    blend(logicMilliseconds, logicSeconds * 1000.0f);
    blend(drawingMilliseconds, drawingSeconds * 1000.0f);
  }
};

}  // namespace gm
