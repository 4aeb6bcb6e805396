/*
 * Checks that a recorded session survives the trip through text: what InputRecorder writes,
 * ScriptedInputSource must read back unchanged. Most tests build an engine with a recorder and a
 * scripted source, step it, parse the recorder's text() and compare the result with what was
 * played. The session's fixed facts are handed over when the recorder is built, while events,
 * frame times, markers and window changes gather as frames run. The recorder therefore has to be
 * in place before the first step, and a marker or a window change takes its frame from the moment
 * of the call.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ScriptedInputSource.h"
#include "tests/support/TempFolder.h"

namespace gm {
namespace {

// Compares floats with == and no tolerance, so a coordinate has to come back exactly. Fields that
// a kind does not use are compared too and must keep the same defaults on both sides.
bool sameEvent(const InputEvent& a, const InputEvent& b) {
  return a.kind == b.kind && a.fingerId == b.fingerId && a.position == b.position && a.button == b.button &&
         a.key == b.key && a.stick == b.stick;
}

InputEvent event(InputEvent::Kind kind) { return InputEvent{kind}; }

// Every kind of event, with coordinates that no short decimal writes exactly.
std::vector<ScriptedInputEvent> everyKind() {
  InputEvent stick = event(InputEvent::Kind::GamepadStick);
  stick.stick = {0.1f, -1.0f / 3.0f};
  // The frames run from 0 to 4, so five engine steps play the whole list. Frame 1 holds a move and
  // then an up of the same finger, which makes the order within a frame count.
  return {ScriptedInputEvent::touchDown(0, 2, {100.3f, 1.0f / 7.0f}),
          ScriptedInputEvent::touchMove(1, 2, {-5.5f, 1e6f}),
          ScriptedInputEvent::touchUp(1, 2),
          ScriptedInputEvent::touchCancel(2, 4),
          ScriptedInputEvent::mouseMove(2, {640.0f, 359.99f}),
          ScriptedInputEvent::mouseDown(3, {1.0f, 2.0f}, 1),
          ScriptedInputEvent::mouseUp(3, {1.25f, 2.0f}, 1),
          ScriptedInputEvent::keyDown(4, Key::GamepadStart),
          ScriptedInputEvent::keyUp(4, Key::RightAlt),
          ScriptedInputEvent{4, stick}};
}

RecordedSession rampageSession() {
  RecordedSession session;
  session.game = "rampage";
  session.scene = "GamePlay";
  return session;
}

// An engine fed by a script, its frames stepped by the given real times.
struct RecordedRun {
  explicit RecordedRun(std::vector<ScriptedInputEvent> timeline)
      : engine(EngineConfig{.headless = true, .installRuntimeSystems = false}),
        recorder(
            engine.addSystem<InputRecorder>(rampageSession(), RuntimePlatform::Phone, engine.config().frameDelta)) {
    // Added before any step, so the events of frame 0 are not missed.
    engine.input().addSource(std::make_shared<ScriptedInputSource>(std::move(timeline)));
  }
  // Must stay above recorder: members are built in the order they are declared, and recorder's
  // initializer calls into engine and refers to a system that lives there.
  Engine engine;
  InputRecorder& recorder;
};

TEST(InputRecorder, ItsTextPlaysBackEveryEventAndFrameTimeExactly) {
  const std::vector<ScriptedInputEvent> played = everyKind();
  RecordedRun run(played);
  // The engine is stepped in seconds, yet the recorder has to give back the same whole
  // microseconds, for a very long frame (70001) as for the shortest (1).
  const int micros[] = {16667, 70001, 1, 15999, 16700};
  for (int m : micros) run.engine.step(frameSecondsFromMicros(m));

  const auto loaded = ScriptedInputSource::fromJson(run.recorder.text());
  ASSERT_TRUE(loaded.ok()) << loaded.error << "\n" << run.recorder.text();
  EXPECT_EQ(loaded.source->platform(), RuntimePlatform::Phone);
  const std::vector<ScriptedInputEvent>& back = loaded.source->timeline();
  ASSERT_EQ(back.size(), played.size()) << run.recorder.text();
  for (std::size_t i = 0; i < played.size(); ++i) {
    EXPECT_EQ(back[i].frame, played[i].frame) << i;
    EXPECT_TRUE(sameEvent(back[i].event, played[i].event)) << "event " << i << " in\n" << run.recorder.text();
  }
  const RecordedSession& session = loaded.source->session();
  EXPECT_EQ(session.game, "rampage");
  EXPECT_EQ(session.scene, "GamePlay");
  EXPECT_EQ(session.frames, 5);
  EXPECT_EQ(session.frameMicros, std::vector<int>(std::begin(micros), std::end(micros)));
}

TEST(InputRecorder, FixedStepsAreNotWrittenAndMarkersAreWrittenAtTheirFrame) {
  RecordedRun run({});
  // Three frames are numbers 0 to 2, and a marker takes the last one played, so it lands on 2. Two
  // frames more put the second on 4.
  run.engine.runFrames(3);
  EXPECT_EQ(run.recorder.addMarker(), 1);
  run.engine.runFrames(2);
  EXPECT_EQ(run.recorder.addMarker(), 2);
  // The end state goes in with a space after the colon and comes back without it: it is read as
  // JSON and written out again, not kept as raw text.
  const auto loaded = ScriptedInputSource::fromJson(run.recorder.text(R"({"frame": 5})"));
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  const RecordedSession& session = loaded.source->session();
  EXPECT_TRUE(session.frameMicros.empty()) << "a fixed-step session replays with the fixed step";
  EXPECT_EQ(session.frames, 5);
  EXPECT_EQ(session.endState, R"({"frame":5})");
  ASSERT_EQ(session.markers.size(), 2u);
  EXPECT_EQ(session.markers[0].frame, 2);
  EXPECT_EQ(session.markers[1].frame, 4);
  EXPECT_EQ(session.markers[1].number, 2);
}

TEST(InputRecorder, TheWindowsChangesAreWrittenBeforeTheFrameTheyCameBefore) {
  RecordedRun run({});
  // Sets the size the session starts with. A noteScreen of that same size adds nothing, which is
  // why three changes are expected below and not four.
  run.recorder.setScreen({1280, 720});
  run.recorder.noteScreen({1280, 720});  // the first layout: no change
  run.engine.runFrames(2);
  run.recorder.noteScreen({844, 390});
  run.recorder.noteFocus(false);
  run.engine.runFrames(3);
  run.recorder.noteFocus(true);
  const auto loaded = ScriptedInputSource::fromJson(run.recorder.text());
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  const RecordedSession& session = loaded.source->session();
  EXPECT_EQ(session.screen, glm::ivec2(1280, 720));
  ASSERT_EQ(session.windowChanges.size(), 3u) << run.recorder.text();
  // Frames 0 and 1 have run, so the change belongs to frame 2, the next one to play; a marker at
  // this moment would get frame 1. The resize and the lost focus share that frame and keep the
  // order of their calls.
  EXPECT_EQ(session.windowChanges[0].frame, 2);
  EXPECT_EQ(session.windowChanges[0].screen, glm::ivec2(844, 390));
  EXPECT_EQ(session.windowChanges[1].frame, 2);
  EXPECT_EQ(session.windowChanges[1].focused, false);
  EXPECT_EQ(session.windowChanges[2].frame, 5);
  EXPECT_EQ(session.windowChanges[2].focused, true);
}

// Every type a store holds reads back as the same type and the same bits; a
// float JSON cannot hold is left out rather than written as null.
TEST(InputRecorder, TheSavedValuesAtTheStartReadBackExactly) {
  RecordedSession session = rampageSession();
  session.preferences = std::vector<PreferenceChange>{
      {"Level", 3},
      {"platform.uiScale", 1.25f},
      {"whole.float", 2.0f},
      {"odd", 0.1f},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"LastDateTime", std::string("01/02/2027 \"10:00\"\n")},
      {"min", std::numeric_limits<int>::min()},
  };
  Engine engine(EngineConfig{.headless = true, .installRuntimeSystems = false});
  InputRecorder& recorder = engine.addSystem<InputRecorder>(session, RuntimePlatform::Desktop, 1.0f / 60.0f);
  // No frame has run: the starting values are in the text from the beginning.
  const auto loaded = ScriptedInputSource::fromJson(recorder.text());
  ASSERT_TRUE(loaded.ok()) << loaded.error << "\n" << recorder.text();
  ASSERT_TRUE(loaded.source->session().preferences.has_value());
  std::vector<PreferenceChange> expected = *session.preferences;
  expected.erase(expected.begin() + 4);  // the NaN
  const std::vector<PreferenceChange>& back = *loaded.source->session().preferences;
  ASSERT_EQ(back.size(), expected.size()) << recorder.text();
  // Looked up by key, because the values are written as a JSON object and need not come back in
  // the order given.
  for (const PreferenceChange& want : expected) {
    const auto found =
        std::find_if(back.begin(), back.end(), [&](const PreferenceChange& c) { return c.key == want.key; });
    ASSERT_NE(found, back.end()) << want.key;
    // The whole float is the delicate one: the reader tells the types apart by how the number is
    // written, so 2.0f written as a bare 2 would return as an int.
    EXPECT_EQ(found->value, want.value) << want.key << " in\n" << recorder.text();
  }
}

TEST(InputRecorder, WhatASignalHandlerWritesIsTheSameScript) {
  RecordedRun run(everyKind());
  // Three frames play only the script's events up to frame 2, so both writers deal with a
  // recording stopped midway.
  for (int m : {16000, 17000, 18000}) run.engine.step(frameSecondsFromMicros(m));
  run.recorder.addMarker();
  const test::TempFolder folder;
  const std::string file = (folder.path() / "raw.json").string();
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // A signal handler may make only a few calls, write among them, so this path takes an open
  // descriptor. It has to match text() byte for byte, or a crash would leave a different script.
  run.recorder.writeRaw(fd);
  ::close(fd);
  std::stringstream raw;
  raw << std::ifstream(file).rdbuf();
  EXPECT_EQ(raw.str(), run.recorder.text());
}

}  // namespace
}  // namespace gm
