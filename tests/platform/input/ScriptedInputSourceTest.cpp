/*
 * Checks how JSON scripts and C++ tables become input, frame by frame. The fixture adds a source
 * to a bare InputState and advances it one frame at a time, so each test can follow the phases of
 * a touch, key or mouse button exactly. One test loads a script from disk and runs it through a
 * whole engine instead. The last two work on the source alone: one reads every part of a
 * recording's session, the other goes through scripts that must be refused, each with a message
 * naming the place. Sources have to be added before the frame their first event is due.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input_state/InputState.h"
#include "tests/support/TempFolder.h"

namespace gm {
namespace {

// Steps an InputState through frames fed only by the script.
class ScriptedInputTest : public ::testing::Test {
 protected:
  void play(std::shared_ptr<ScriptedInputSource> source) { state.addSource(std::move(source)); }
  // The ASSERT returns from this helper only, so after a refused script the test body still runs,
  // with no source added.
  void playJson(std::string_view json) {
    auto loaded = ScriptedInputSource::fromJson(json);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    play(loaded.source);
  }
  // Counts from 0, so the first call plays the script's frame 0 and an event for frame 4 shows
  // after the fifth call.
  void frame() { state.beginFrame(nextFrame++); }
  // Checks the count as well, so a stray second finger fails the test instead of going unnoticed.
  const Touch& only() {
    EXPECT_EQ(state.touchCount(), 1);
    return *state.touch(0);
  }

  InputState state;
  int nextFrame = 0;
};

TEST_F(ScriptedInputTest, ATouchGoesThroughBeganMovedStationaryAndEnded) {
  // Frame 0 is empty, 1 begins the touch, 2 moves it by (10, -5), 3 has no event and so reads as
  // stationary, and 4 ends it. The ended touch is still listed in its own frame and is gone in
  // frame 5.
  playJson(R"({"events": [
    {"frame": 1, "touch": "down", "finger": 3, "x": 100, "y": 50},
    {"frame": 2, "touch": "move", "finger": 3, "x": 110, "y": 45},
    {"frame": 4, "touch": "up", "finger": 3}]})");
  frame();
  EXPECT_EQ(state.touchCount(), 0);
  frame();
  EXPECT_EQ(only().phase, TouchPhase::Began);
  EXPECT_EQ(only().fingerId, 3);
  EXPECT_EQ(only().position, glm::vec2(100, 50));
  frame();
  EXPECT_EQ(only().phase, TouchPhase::Moved);
  EXPECT_EQ(only().deltaPosition, glm::vec2(10, -5));
  frame();
  EXPECT_EQ(only().phase, TouchPhase::Stationary);
  EXPECT_EQ(only().deltaPosition, glm::vec2(0, 0));
  frame();
  EXPECT_EQ(only().phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(state.touchCount(), 0);
}

TEST_F(ScriptedInputTest, ADragMovesInEqualStepsAndLiftsAfterTheLastOne) {
  // The finger comes down on frame 0, moves on frames 1 to 4 by a quarter of the way each, (100 /
  // 4, 40 / 4) = (25, 10), and lifts on frame 5. The lift has a frame of its own, so the last move
  // is still seen as Moved.
  playJson(R"({"events": [{"frame": 0, "drag": {"finger": 1, "from": [0, 0], "to": [100, 40], "frames": 4}}]})");
  frame();
  EXPECT_EQ(only().phase, TouchPhase::Began);
  for (int step = 1; step <= 4; ++step) {
    frame();
    EXPECT_EQ(only().phase, TouchPhase::Moved) << step;
    EXPECT_EQ(only().deltaPosition, glm::vec2(25, 10)) << step;
  }
  EXPECT_EQ(only().position, glm::vec2(100, 40));
  frame();
  EXPECT_EQ(only().phase, TouchPhase::Ended);
}

TEST_F(ScriptedInputTest, AHeldDragKeepsItsFingerDownUntilATouchUp) {
  // With hold the drag adds no lift of its own. The finger arrives at (60, 0) on frame 3, rests
  // through frames 4 to 29 and ends only with the up on frame 30.
  playJson(R"({"events": [{"frame": 0, "drag": {"finger": 0, "from": [0, 0], "to": [60, 0], "frames": 3, "hold": true}},
                          {"frame": 30, "touch": "up", "finger": 0}]})");
  for (int f = 0; f <= 3; ++f) frame();
  EXPECT_EQ(only().position, glm::vec2(60, 0));
  for (int f = 4; f < 30; ++f) {
    frame();
    ASSERT_EQ(only().phase, TouchPhase::Stationary) << "frame " << f;
  }
  frame();
  EXPECT_EQ(only().phase, TouchPhase::Ended);
}

TEST_F(ScriptedInputTest, TwoFingersAndKeysAndTheMouseFromACppTable) {
  using E = ScriptedInputEvent;
  // The table starts with a frame 1 event ahead of those for frame 0, so the source has to go by
  // frame number and not by place in the list.
  play(std::make_shared<ScriptedInputSource>(std::vector<E>{
      E::keyDown(1, Key::Space), E::touchDown(0, 0, {10, 10}), E::touchDown(0, 1, {500, 10}),
      E::touchMove(1, 1, {520, 30}), E::mouseDown(1, {300, 200}), E::keyUp(2, Key::Space), E::mouseUp(2, {310, 200})}));
  frame();
  // Only the two touches of frame 0 have arrived; the key and the mouse button follow in the next
  // frame.
  ASSERT_EQ(state.touchCount(), 2);
  frame();
  // Finger 0 has no event in this frame, and the move of finger 1 must not change its phase.
  EXPECT_EQ(state.touch(0)->phase, TouchPhase::Stationary);
  EXPECT_EQ(state.touch(1)->phase, TouchPhase::Moved);
  EXPECT_EQ(state.touch(1)->deltaPosition, glm::vec2(20, 20));
  EXPECT_TRUE(state.keyDown(Key::Space));
  // The Space key also drives the named button Jump, through the state's default bindings.
  EXPECT_TRUE(state.buttonDown("Jump"));
  EXPECT_TRUE(state.mouseButtonDown(0));
  EXPECT_EQ(state.mousePosition(), glm::vec2(300, 200));
  frame();
  // On the frame of release keyUp is true while key is already false.
  EXPECT_TRUE(state.keyUp(Key::Space));
  EXPECT_FALSE(state.key(Key::Space));
  EXPECT_TRUE(state.mouseButtonUp(0));
  EXPECT_EQ(state.mousePosition(), glm::vec2(310, 200));
}

TEST_F(ScriptedInputTest, AScriptFileDrivesTheEnginesInput) {
  test::TempFolder temp;
  // The temporary stream closes at the end of this statement, so the script is fully on disk
  // before fromFile reads it.
  std::ofstream(temp.path() / "tap.json") << R"({"platform": "phone", "events": [
      {"frame": 2, "key": "down", "name": "Escape"},
      {"frame": 2, "mouse": "down", "x": 40, "y": 60, "button": 1}]})";
  auto loaded = ScriptedInputSource::fromFile(temp.path() / "tap.json");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  EXPECT_EQ(loaded.source->platform(), RuntimePlatform::Phone);
  Engine engine;
  engine.input().addSource(loaded.source);
  // Plays frames 0 and 1; the events are due on frame 2, which is the single frame run after the
  // check.
  engine.runFrames(2);
  EXPECT_FALSE(Input::getKey(Key::Escape));
  engine.runFrames(1);
  EXPECT_TRUE(Input::getKeyDown(Key::Escape));
  EXPECT_TRUE(Input::getMouseButtonDown(1));
  // Nothing is left after frame 2, so the source reports its end as soon as its last event has
  // been handed out.
  EXPECT_TRUE(loaded.source->finished());
}

TEST(ScriptedInputSource, ARecordingCarriesItsSessionStickAndMarkers) {
  // The seed is the largest 32-bit unsigned value, one below the number that the bad scripts
  // further down use to be refused. The list of frame times is as long as frames, 3, while the
  // marker's frame 7 lies past the end and is still accepted.
  const auto loaded = ScriptedInputSource::fromJson(R"({"version": "0.1.0", "game": "hunt", "scene": "Menu",
    "platform": "phone", "window": [844, 390], "screen": [1688, 780], "seed": 4294967295, "windowed": true,
    "clock": "12/31/2026 23:59:30",
    "events": [{"frame": 2, "stick": [-0.25, 1]}, {"frame": 7, "marker": 1}],
    "frames": 3, "frameTimes": [16667, 33001, 1], "end": {"frame": 3},
    "preferences": {"Level": 3, "platform.uiScale": 1.25, "whole": 2.0, "LastDateTime": "01/02/2027 10:00:00"}})");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  const RecordedSession& s = loaded.source->session();
  EXPECT_EQ(s.game, "hunt");
  EXPECT_EQ(s.scene, "Menu");
  EXPECT_EQ(s.version, "0.1.0");
  EXPECT_EQ(s.window, glm::ivec2(844, 390));
  EXPECT_EQ(s.screen, glm::ivec2(1688, 780));
  EXPECT_EQ(s.seed, 4294967295u);
  EXPECT_TRUE(s.windowed);
  EXPECT_EQ(s.clock, LocalDateTime::parse("12/31/2026 23:59:30"));
  EXPECT_EQ(s.frames, 3);
  EXPECT_EQ(s.frameMicros, (std::vector<int>{16667, 33001, 1}));
  EXPECT_EQ(s.endState, R"({"frame":3})");
  // Each saved value keeps its type: 2.0 is a float, 3 a whole number.
  const std::vector<PreferenceChange> saved = {
      {"LastDateTime", std::string("01/02/2027 10:00:00")}, {"Level", 3}, {"platform.uiScale", 1.25f}, {"whole", 2.0f}};
  ASSERT_TRUE(s.preferences.has_value());
  ASSERT_EQ(s.preferences->size(), saved.size());
  // Compared by index, so the expected list stands in key order, capitals first, and not in the
  // order of the script, where Level comes before LastDateTime.
  for (std::size_t i = 0; i < saved.size(); ++i) {
    EXPECT_EQ((*s.preferences)[i].key, saved[i].key);
    EXPECT_EQ((*s.preferences)[i].value, saved[i].value) << saved[i].key;
  }
  // A script without the field gives no value at all, which a replay can tell apart from a
  // recording whose store was empty.
  EXPECT_FALSE(ScriptedInputSource::fromJson(R"({"events": []})").source->session().preferences.has_value());
  ASSERT_EQ(s.markers.size(), 1u);
  EXPECT_EQ(s.markers[0].frame, 7);
  EXPECT_EQ(s.markers[0].number, 1);
  ASSERT_EQ(loaded.source->timeline().size(), 1u);  // a marker is no input
  EXPECT_EQ(loaded.source->timeline()[0].event.stick, glm::vec2(-0.25f, 1.0f));

  // The replay says when it reaches the marked place.
  LogCapture log;
  // The source is polled by hand here, with no engine. The log capture is already in place, since
  // the message is written during the poll for the marker's own frame.
  std::vector<InputEvent> events;
  loaded.source->poll(6, events);
  EXPECT_FALSE(log.contains("Replay: marker 1 at frame 7"));
  loaded.source->poll(7, events);
  EXPECT_TRUE(log.contains("Replay: marker 1 at frame 7"));
}

TEST(ScriptedInputSource, ABadScriptSaysWhereAndGivesAnEmptyTimeline) {
  struct Case {
    const char* json;
    // A part of the message is enough, as it is searched for within the error. Most rows give the
    // path to the field first and then the rule it breaks.
    const char* message;
  };
  // Rows that look alike can fail for different reasons. The misspelt fingre is reported as a
  // missing finger, because that field is required, while buton is reported as unknown, because a
  // mouse event may leave its button out. 1e39 is a valid JSON number but too large for a float,
  // so the field is named; -1e999 overflows in the parser itself, before any field is looked at.
  // The TotalCash rows sit one step outside the int range on either side, and at the top of the
  // unsigned 64-bit range.
  const Case cases[] = {
      {"{\"events\": [\n  {\"frame\": 1,\n   \"touch\" \"down\"}]}", "line 3, column"},
      {R"({"events": {}})", "events: must be an array"},
      {R"({"events": [], "speed": 2})", "speed: is not a field"},
      {R"({"events": [], "platform": "tablet"})", "platform: must be \"phone\" or \"desktop\""},
      {R"({"events": [{"touch": "down", "finger": 0, "x": 1, "y": 2}]})", "events[0].frame: is missing"},
      {R"({"events": [{"frame": -1, "key": "down", "name": "A"}]})", "events[0].frame: must be a whole number"},
      {R"({"events": [{"frame": 1}, {"frame": 2}]})", "events[0]: needs exactly one of"},
      {R"({"events": [{"frame": 1, "key": "down", "name": "A"}, {"frame": 1, "touch": "tap", "finger": 0}]})",
       "events[1].touch: must be one of \"down\", \"move\", \"up\", \"cancel\""},
      {R"({"events": [{"frame": 1, "touch": "down", "finger": 0, "x": "left", "y": 2}]})",
       "events[0].x: must be a number"},
      {R"({"events": [{"frame": 1, "key": "down", "name": "Spacebar"}]})", "events[0].name: must name a key"},
      {R"({"events": [{"frame": 1, "touch": "down", "fingre": 0, "x": 1, "y": 1}]})", "events[0].finger: is missing"},
      {R"({"events": [{"frame": 1, "mouse": "down", "x": 1, "y": 1, "buton": 1}]})", "events[0].buton: is not a field"},
      {R"({"events": [{"frame": 1, "drag": {"finger": 0, "from": [0], "to": [1, 1], "frames": 3}}]})",
       "events[0].drag.from: must be [x, y]"},
      {R"({"events": [{"frame": 1, "drag": {"finger": 0, "from": [0, 0], "to": [1, 1], "frames": 0}}]})",
       "events[0].drag.frames: must be a whole number from 1"},
      {R"({"events": [{"frame": 1, "drag": {"finger": 0, "from": [0, 0], "to": [1, 1], "frames": 2, "hold": 1}}]})",
       "events[0].drag.hold: must be true or false"},
      {R"({"events": [{"frame": 1, "stick": [0.5, 1.5]}]})", "events[0].stick: must be [x, y], each from -1 to 1"},
      {R"({"events": [{"frame": 1, "marker": 0}]})", "events[0].marker: must be a whole number from 1"},
      {R"({"events": [], "frameTimes": [16667, 0]})", "frameTimes[1]: must be a whole number of microseconds"},
      {R"({"events": [], "frameTimes": [16667.5]})", "frameTimes[0]: must be a whole number"},
      {R"({"events": [], "seed": 4294967296})", "seed: must be a whole number from 0 to 4294967295"},
      {R"({"events": [], "window": [1280]})", "window: must be [width, height]"},
      {R"({"events": [], "screen": [0, 720]})", "screen: must be [width, height]"},
      // Below a real window's size the stick's reach is unbounded.
      {R"({"events": [], "screen": [1280, 1]})", "screen: must be [width, height] in whole numbers from 320x240"},
      {R"({"events": [], "window": [319, 240]})", "window: must be [width, height] in whole numbers from 320x240"},
      {R"({"events": [{"frame": 3, "screen": [1280, 239]}]})", "events[0].screen: must be [width, height]"},
      {R"({"events": [], "windowed": "yes"})", "windowed: must be true or false"},
      {R"({"events": [], "clock": "yesterday"})", "clock: must be a local time"},
      {R"({"events": [], "end": [1]})", "end: must be an object"},
      {R"({"events": [{"frame": 3, "screen": [844]}]})", "events[0].screen: must be [width, height]"},
      {R"({"events": [{"frame": 3, "focus": 0}]})", "events[0].focus: must be true or false"},
      // The saved values a replay runs on: only what a store can hold.
      {R"({"events": [], "preferences": [1]})", "preferences: must be an object"},
      {R"({"events": [], "preferences": {"Level": true}})", "preferences[\"Level\"]: must be a whole number"},
      {R"({"events": [], "preferences": {"Level": null}})", "preferences[\"Level\"]: must be a whole number"},
      {R"({"events": [], "preferences": {"Level": [3]}})", "preferences[\"Level\"]: must be a whole number"},
      {R"({"events": [], "preferences": {"Level": {"a": 1}}})", "preferences[\"Level\"]: must be a whole number"},
      {R"({"events": [], "preferences": {"TotalCash": 2147483648}})", "preferences[\"TotalCash\"]: must be"},
      {R"({"events": [], "preferences": {"TotalCash": -2147483649}})", "preferences[\"TotalCash\"]: must be"},
      {R"({"events": [], "preferences": {"TotalCash": 18446744073709551615}})", "preferences[\"TotalCash\"]: must be"},
      {R"({"events": [], "preferences": {"platform.uiScale": 1e39}})", "preferences[\"platform.uiScale\"]: must be"},
      {R"({"events": [], "preferences": {"platform.uiScale": -1e999}})", "number overflow"},
      {R"({"events": [], "preferences": {"": 1}})", "preferences[\"\"]: is not a key"},
      {R"({"events": [], "preferences": {"platform.uiScale": NaN}})", "line 1"},
  };
  for (const Case& c : cases) {
    // A new capture for each row, so an error logged by an earlier row cannot satisfy this one.
    LogCapture log;
    const auto loaded = ScriptedInputSource::fromJson(c.json);
    EXPECT_FALSE(loaded.ok()) << c.json;
    EXPECT_NE(loaded.error.find(c.message), std::string::npos) << loaded.error;
    // The error is both returned and logged, so it is seen even where a caller does not look at
    // the result.
    EXPECT_TRUE(log.containsError(c.message)) << c.json;
    // A refused script still comes with a source, only an empty one, so a caller may add it and
    // simply get no input.
    ASSERT_NE(loaded.source, nullptr);
    EXPECT_TRUE(loaded.source->timeline().empty());
  }
  // A file that cannot be opened is reported through the same error field as a bad script, and
  // nothing is thrown.
  const auto missing = ScriptedInputSource::fromFile("/nonexistent/script.json");
  EXPECT_NE(missing.error.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace gm
