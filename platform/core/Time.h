#pragma once

namespace gm {

// The running engine's clock, as game code reads it.
class Time {
 public:
  static float deltaTime();          // seconds of scaled time this frame
  static float unscaledDeltaTime();  // seconds of real time this frame
  static float fixedDeltaTime();     // the physics step, 0.02 s of scaled time
  static float timeScale();
  static void setTimeScale(float scale);  // 0 stops scaled time and physics
  static float time();                    // scaled seconds since start
  static float timeSinceLevelLoad();      // scaled seconds since the scene was loaded
  static float realtimeSinceStartup();    // real seconds since start
  static int frameCount();
};

// Clock state the engine advances.
struct TimeState {
  double scaledTime = 0.0;
  double realTime = 0.0;
  double sceneLoadScaledTime = 0.0;
  double physicsAccumulator = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // long stalls do not flood physics
  int frameCount = 0;
  bool inPhysicsStep = false;  // deltaTime reads the fixed step inside physics callbacks
};

}  // namespace gm
