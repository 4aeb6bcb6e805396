// A phone's marker: three fingers held still for a second, and nothing else play does.
#include "platform/input/MarkerGesture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/services/Screen.h"
#include "platform/services/Application.h"
#include "platform/window/WindowControls.h"

namespace gm {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSlop = 20.0f;

Touch finger(int id, glm::vec2 at) { return Touch{id, at, glm::vec2(0.0f), TouchPhase::Stationary}; }

// The frames on which the gesture fired over `frames` frames of what `fingers` gives.
template <class Fingers>
std::vector<int> firings(int frames, Fingers fingers) {
  MarkerGesture gesture;
  std::vector<int> fired;
  for (int frame = 0; frame < frames; ++frame) {
    if (gesture.update(fingers(frame), kFrame, kSlop)) fired.push_back(frame);
  }
  return fired;
}

std::vector<Touch> still(int count) {
  std::vector<Touch> touches;
  for (int i = 0; i < count; ++i) touches.push_back(finger(i, {100.0f * static_cast<float>(i + 1), 200.0f}));
  return touches;
}

TEST(MarkerGesture, ThreeStillFingersMarkOnceAfterASecondAndPlayNever) {
  // Three held still: once, a second after the third finger came down.
  const std::vector<int> held = firings(200, [](int frame) { return frame < 10 ? still(2) : still(3); });
  ASSERT_EQ(held.size(), 1u);
  EXPECT_NEAR(held[0], 10 + 59, 1);
  EXPECT_TRUE(firings(200, [](int) { return still(2); }).empty()) << "two fingers are the stick and a button";
  // The stick's finger drags while two buttons are held: play.
  EXPECT_TRUE(firings(200, [](int frame) {
                std::vector<Touch> touches = still(3);
                touches[0].position.x += static_cast<float>(frame);
                return touches;
              }).empty());
  // A lifted finger does not count, and a new third finger starts the second again.
  EXPECT_TRUE(firings(200, [](int frame) {
                std::vector<Touch> touches = still(3);
                if (frame % 40 == 0) touches[2].phase = TouchPhase::Ended;
                return touches;
              }).empty());
  // Lifting to two fingers makes the gesture again.
  const std::vector<int> twice =
      firings(300, [](int frame) { return frame >= 100 && frame < 110 ? still(2) : still(3); });
  EXPECT_EQ(twice.size(), 2u);
}

// The whole road on a phone, headless: the scripted fingers reach the window's
// controls, which drop the marker in the recording as F4 does.
TEST(MarkerGesture, OnAPhoneTheFingersDropARecordedMarker) {
  for (const RuntimePlatform platform : {RuntimePlatform::Phone, RuntimePlatform::Desktop}) {
    SCOPED_TRACE(platform == RuntimePlatform::Phone ? "phone" : "desktop");
    Application::setPlatform(platform);
    Screen::setResolution(1688, 780);
    Engine engine(EngineConfig{.headless = true, .installRuntimeSystems = false});
    InputRecorder& recorder = engine.addSystem<InputRecorder>(RecordedSession{}, platform, kFrame);
    std::vector<ScriptedInputEvent> timeline;
    for (int id = 0; id < 3; ++id) {
      timeline.push_back(ScriptedInputEvent::touchDown(5, id, {300.0f * static_cast<float>(id + 1), 400.0f}));
      timeline.push_back(ScriptedInputEvent::touchUp(100, id));
    }
    engine.input().addSource(std::make_shared<ScriptedInputSource>(timeline));
    engine.createObject("WindowControls").addComponent<WindowControls>();
    for (int frame = 0; frame < 120; ++frame) engine.step(kFrame);
    if (platform == RuntimePlatform::Desktop) {
      EXPECT_EQ(recorder.markerCount(), 0) << "a desktop has F4";
      continue;
    }
    EXPECT_EQ(recorder.markerCount(), 1);
    const auto replayed = ScriptedInputSource::fromJson(recorder.text());
    ASSERT_TRUE(replayed.ok()) << replayed.error;
    ASSERT_EQ(replayed.source->session().markers.size(), 1u);
    EXPECT_NEAR(replayed.source->session().markers[0].frame, 5 + 60, 2);
  }
  Application::setPlatform(RuntimePlatform::Desktop);
}

}  // namespace
}  // namespace gm
