/*
 * Builds the JSON of an input script in three growing strings: head_ for the session fields,
 * events_ for the entries and times_ for the frame times. The engine's beginFrame sets the frame
 * number, then adds that frame's time and events; window changes and markers arrive in between and
 * go through the same appendEntry. text and writeRaw join the pieces and close the brackets headOf
 * leaves open. Once full_ is set, events_ and times_ stay as they are, while frame and marker
 * numbers still advance.
 */
#include "platform/input/InputRecorder.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputScriptParser.h"
#include "platform/input/KeyNames.h"
#include "platform/input_state/InputEvent.h"

namespace gm {
namespace {

// Quoting goes through the JSON library, so a quote or backslash inside a name or key is escaped
// and cannot end the string early.
std::string jsonString(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

// Shortest text that reads back as exactly this number (a float widened to a
// double reads back as the same float).
// (The fewest significant digits that do; not every standard library has
// to_chars for floating point.)
void appendNumber(std::string& out, double value) {
  // The longest text "%.17g" gives is 24 characters, as in -1.2345678901234567e-308, so 32 leaves
  // room for the closing null.
  char digits[32];
  int length = 0;
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    length = std::snprintf(digits, sizeof digits, "%.0f", value);  // whole pixels, the common case
    out.append(digits, static_cast<std::size_t>(std::max(length, 0)));
    return;
  }
  // Adds a digit at a time until the text reads back equal: 812.25 gives 8e+02, 8.1e+02, 812,
  // 812.2 and at five digits 812.25. Seventeen digits are enough for every finite double.
  for (int precision = 1; precision <= 17; ++precision) {
    length = std::snprintf(digits, sizeof digits, "%.*g", precision, value);
    if (std::strtod(digits, nullptr) == value) break;
  }
  out.append(digits, static_cast<std::size_t>(std::max(length, 0)));
}

void appendNumber(std::string& out, long long value) {
  char digits[24];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  // A long long takes at most 20 characters; on an error the empty range from digits to digits
  // appends nothing.
  out.append(digits, error == std::errc() ? end : digits);
}

// One saved value as JSON: a float keeps its point ("1.0"), so it reads back as a float.
std::string preferenceText(const PreferenceValue& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return nlohmann::json(static_cast<double>(*f)).dump();
  if (const std::string* s = std::get_if<std::string>(&value)) return jsonString(*s);
  // A value that holds nothing gives empty text, which is not JSON, so preferencesText must skip
  // such entries before calling this.
  return {};
}

// Every saved value, a line each; a float JSON cannot hold (infinite, not a
// number) is left out and reads as its default in the replay.
std::string preferencesText(const std::vector<PreferenceChange>& values) {
  // Starts with a comma because headOf has already written other fields. With no values to write
  // the result is an empty object, which still tells the parser that preferences were recorded.
  std::string out = ",\n \"preferences\": {";
  bool first = true;
  for (const PreferenceChange& entry : values) {
    const float* f = std::get_if<float>(&entry.value);
    if (std::holds_alternative<std::monostate>(entry.value) || (f != nullptr && !std::isfinite(*f))) continue;
    out += first ? "\n  " : ",\n  ";
    out += jsonString(entry.key) + ": " + preferenceText(entry.value);
    first = false;
  }
  return out + "}";
}

std::string sizeText(glm::ivec2 size) { return "[" + std::to_string(size.x) + ", " + std::to_string(size.y) + "]"; }

// Fields without a value are left out, not written as null, since the parser rejects null for
// them. The text ends inside the open "events" array, so event entries can follow directly.
std::string headOf(const RecordedSession& s, RuntimePlatform platform) {
  std::string head = "{\"version\": " + jsonString(s.version) + ", \"game\": " + jsonString(s.game) +
                     ", \"scene\": " + jsonString(s.scene) +
                     ",\n \"platform\": " + jsonString(platform == RuntimePlatform::Phone ? "phone" : "desktop");
  if (s.window) head += ", \"window\": " + sizeText(*s.window);
  if (s.screen) head += ", \"screen\": " + sizeText(*s.screen);
  if (s.seed) head += ", \"seed\": " + std::to_string(*s.seed);
  if (s.clock) head += ", \"clock\": " + jsonString(s.clock->toText());
  head += std::string(", \"windowed\": ") + (s.windowed ? "true" : "false");
  if (s.preferences) head += preferencesText(*s.preferences);
  head += ",\n \"events\": [";
  return head;
}

// Writes all of text, as far as the file takes it; nothing else is safe in a signal handler.
void writeAll(int fd, const char* data, std::size_t size) noexcept {
  while (size > 0) {
    // write may take fewer bytes than asked, so the loop moves past what was taken and offers the
    // rest.
    const ssize_t written = ::write(fd, data, size);
    if (written <= 0) return;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

void writeAll(int fd, std::string_view text) noexcept { writeAll(fd, text.data(), text.size()); }

}  // namespace

InputRecorder::InputRecorder(const RecordedSession& session, RuntimePlatform platform, float fixedDelta)
    : session_(session), platform_(platform), head_(headOf(session, platform)), fixedDelta_(fixedDelta) {
  // Grown in large steps: fewer copies, and a fatal signal rarely lands inside one.
  events_.reserve(1u << 20);
  // At about seven bytes a frame ("16667, ") this holds roughly 37000 frames before the string has
  // to grow.
  times_.reserve(1u << 18);
}

InputRecorder* InputRecorder::find() {
  return Engine::hasCurrent() ? Engine::current().findSystem<InputRecorder>() : nullptr;
}

void InputRecorder::setScreen(glm::ivec2 pixels) {
  session_.screen = pixels;
  // noteScreen compares with this, so hearing of the same size again adds no entry.
  lastScreen_ = pixels;
  head_ = headOf(session_, platform_);
}

void InputRecorder::noteScreen(glm::ivec2 pixels) {
  if (pixels == lastScreen_) return;
  lastScreen_ = pixels;
  if (full_) return;
  entry_.assign("{\"frame\": ");
  // The change happened between frames, so it belongs to the one about to start; before any frame
  // has run, frame_ is -1 and this gives 0.
  appendNumber(entry_, static_cast<long long>(nextFrame()));
  entry_ += ", \"screen\": " + sizeText(pixels) + "}";
  appendEntry(entry_);
}

void InputRecorder::noteFocus(bool focused) {
  if (full_) return;
  entry_.assign("{\"frame\": ");
  appendNumber(entry_, static_cast<long long>(nextFrame()));
  entry_ += focused ? ", \"focus\": true}" : ", \"focus\": false}";
  appendEntry(entry_);
}

void InputRecorder::beginFrame(Engine& engine) {
  // Script frames count from 0, so a frameCount of 1 is frame 0. It is set before the full_ check,
  // so the number stays current in a full recording too.
  frame_ = engine.time().frameCount - 1;
  if (full_) return;
  // Frames have the same cap as events because the parser refuses a longer "frameTimes" array.
  if (frames_ >= static_cast<int>(kMaxScriptEvents)) return stopGrowing("frames");
  const float delta = engine.time().unscaledDeltaTime;
  // Once true it stays true. Times are collected from the first frame regardless, so the list is
  // complete even if the first odd step comes late.
  variableTimes_ = variableTimes_ || delta != fixedDelta_;
  appendFrameTime(static_cast<int>(std::lround(static_cast<double>(delta) * 1e6)));
  ++frames_;
  for (const InputEvent& e : engine.input().frameEvents()) appendEvent(frame_, e);
}

int InputRecorder::addMarker() {
  // Counted even when the recording is full, so the player still gets a fresh number though no
  // entry is written.
  const int number = ++markers_;
  if (full_) return number;
  entry_.assign("{\"frame\": ");
  // A marker dropped before the first frame goes to frame 0, as the parser refuses a negative
  // frame.
  appendNumber(entry_, static_cast<long long>(std::max(frame_, 0)));
  entry_ += ", \"marker\": " + std::to_string(number) + "}";
  appendEntry(entry_);
  return number;
}

void InputRecorder::appendFrameTime(int micros) {
  // frames_ still counts the frames before this one, so the 21st time, at frames_ 20, starts a new
  // line.
  if (frames_ > 0) times_ += frames_ % 20 == 0 ? ",\n  " : ", ";
  // A step that rounds to 0 is written as 1, the least the parser accepts.
  appendNumber(times_, static_cast<long long>(std::max(micros, 1)));
}

void InputRecorder::appendEvent(int frame, const InputEvent& e) {
  using Kind = InputEvent::Kind;
  // Field names and values here must match what EventReader in the parser accepts, since it
  // rejects any field it does not know.
  entry_.assign("{\"frame\": ");
  appendNumber(entry_, static_cast<long long>(frame));
  const auto position = [this, &e] {
    entry_ += ", \"x\": ";
    appendNumber(entry_, static_cast<double>(e.position.x));
    entry_ += ", \"y\": ";
    appendNumber(entry_, static_cast<double>(e.position.y));
  };
  const auto finger = [this, &e](const char* action) {
    entry_ += ", \"touch\": \"";
    entry_ += action;
    entry_ += "\", \"finger\": " + std::to_string(e.fingerId);
  };
  const auto mouse = [this, &e, &position](const char* action, bool button) {
    entry_ += ", \"mouse\": \"";
    entry_ += action;
    entry_ += "\"";
    position();
    if (button) entry_ += ", \"button\": " + std::to_string(e.button);
  };
  switch (e.kind) {
    case Kind::FingerDown:
      finger("down");
      position();
      break;
    case Kind::FingerMove:
      finger("move");
      position();
      break;
    case Kind::FingerUp:
      finger("up");
      break;
    case Kind::FingerCancel:
      finger("cancel");
      break;
    case Kind::MouseMove:
      mouse("move", false);
      break;
    case Kind::MouseDown:
      mouse("down", true);
      break;
    case Kind::MouseUp:
      mouse("up", true);
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      entry_ += e.kind == Kind::KeyDown ? ", \"key\": \"down\", \"name\": \"" : ", \"key\": \"up\", \"name\": \"";
      entry_ += keyName(e.key);
      entry_ += "\"";
      break;
    case Kind::GamepadStick:
      entry_ += ", \"stick\": [";
      appendNumber(entry_, static_cast<double>(e.stick.x));
      entry_ += ", ";
      appendNumber(entry_, static_cast<double>(e.stick.y));
      entry_ += "]";
      break;
  }
  entry_ += "}";
  appendEntry(entry_);
}

void InputRecorder::appendEntry(std::string_view entry) {
  // Counts every entry, markers and window changes included, against one limit.
  if (eventCount_ >= kMaxScriptEvents) return stopGrowing("events");
  events_ += eventCount_ == 0 ? "\n  " : ",\n  ";
  events_ += entry;
  ++eventCount_;
}

void InputRecorder::stopGrowing(std::string_view why) {
  full_ = true;
  Log::error("Recording: full at frame " + std::to_string(frame_) + " (" + std::string(why) +
             "); it keeps what came before");
}

// The frame count can only follow the events, as it is known last. endState is pasted in unquoted,
// so it has to be a JSON object already.
std::string InputRecorder::text(std::string_view endState) const {
  std::string out = head_ + events_ + "],\n \"frames\": " + std::to_string(frames_);
  if (variableTimes_) out += ",\n \"frameTimes\": [\n  " + times_ + "]";
  if (!endState.empty()) out += ",\n \"end\": " + std::string(endState);
  out += "}\n";
  return out;
}

// Writes the same layout as text without an end state; a change to one has to be made in the
// other. The pieces go out one by one, because joining them would allocate.
void InputRecorder::writeRaw(int fd) const noexcept {
  writeAll(fd, head_);
  writeAll(fd, events_);
  writeAll(fd, "],\n \"frames\": ");
  // to_chars into a stack buffer stands in for std::to_string, which may allocate.
  char digits[24];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, frames_);
  writeAll(fd, digits, error == std::errc() ? static_cast<std::size_t>(end - digits) : 0);
  if (variableTimes_) {
    writeAll(fd, ",\n \"frameTimes\": [\n  ");
    writeAll(fd, times_);
    writeAll(fd, "]");
  }
  writeAll(fd, "}\n");
}

}  // namespace gm
