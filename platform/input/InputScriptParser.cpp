/*
 * Turns the text of an input script into events, a platform and the session it was recorded in, or
 * into one error message. parseInputScript checks the top-level names, then runs an EventReader
 * over each entry in file order and a SessionReader over the remaining fields. Input goes to
 * parsed.events, while markers and window changes go to the session. A failed check throws
 * ScriptError from wherever it is; parseInputScript catches it and empties everything read so far,
 * so a caller gets a whole script or none.
 */
#include "platform/input/InputScriptParser.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/input/KeyNames.h"
#include "platform/services/JsonText.h"
#include "platform/input/MinWindowSize.h"

namespace gm {
namespace {

using Json = nlohmann::json;

// Thrown only inside this file, caught by parseInputScript.
struct ScriptError {
  // Holds the path of the field and what is wrong with it; the catch puts "input script: " in
  // front.
  std::string message;
};

// Gives messages such as "events[3].finger: is missing". Being noreturn, it lets functions with a
// result end in a call to it, and code after a failed check can count on the check having passed.
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw ScriptError{where + ": " + what}; }

// Reads one entry of "events" and appends what it means to the lists it was given. It keeps
// references to the JSON, the event list and the session, so it must not outlive them; the index
// serves the error path only.
class EventReader {
 public:
  EventReader(const Json& json, std::size_t index, std::vector<ScriptedInputEvent>& out, RecordedSession& session)
      : json_(json), where_("events[" + std::to_string(index) + "]"), out_(out), session_(session) {}

  // Checks the frame first, since every kind needs it, then picks the handler by the one field
  // that names the kind.
  void read() {
    if (!json_.is_object()) fail(where_, "must be an object");
    frame_ = integer("frame", 0, 1 << 30);
    // Each contains gives a bool that adds as 0 or 1, so an entry with both "touch" and "key" sums
    // to 2 and is refused, as is one with neither, at 0. A new kind has to be added to this sum,
    // the message and the choice below.
    const int kinds = json_.contains("touch") + json_.contains("mouse") + json_.contains("key") +
                      json_.contains("drag") + json_.contains("stick") + json_.contains("marker") +
                      json_.contains("screen") + json_.contains("focus");
    if (kinds != 1) {
      fail(where_,
           "needs exactly one of \"touch\", \"mouse\", \"key\", \"drag\", \"stick\", \"marker\", "
           "\"screen\" or \"focus\"");
    }
    if (json_.contains("touch")) return touch();
    if (json_.contains("mouse")) return mouse();
    if (json_.contains("key")) return key();
    if (json_.contains("stick")) return stick();
    if (json_.contains("marker")) return marker();
    if (json_.contains("screen") || json_.contains("focus")) return windowChange();
    // With exactly one kind present and the others ruled out, only a drag is left.
    drag();
  }

 private:
  std::string field(const std::string& name) const { return where_ + "." + name; }

  // A misspelt field stops the parse instead of being ignored: "buton" on a mouse event would
  // otherwise leave the button quietly at 0.
  void allowOnly(const Json& object, std::initializer_list<const char*> names, const std::string& where) const {
    for (const auto& [name, value] : object.items()) {
      bool known = false;
      for (const char* allowed : names) known = known || name == allowed;
      if (!known) fail(where + "." + name, "is not a field of this event");
    }
  }

  // Reads from the entry itself unless from gives a nested object, as a drag does; where then
  // carries the longer path for the message.
  int integer(const char* name, int low, int high, const Json* from = nullptr, std::string where = {}) const {
    const Json& object = from ? *from : json_;
    if (where.empty()) where = field(name);
    if (!object.contains(name)) fail(where, "is missing");
    const Json& v = object.at(name);
    // The type is tested before the value is read, and the range is tested as long long before
    // narrowing, so 5000000000 is refused rather than cut to an int. A number written 5.0 is a
    // float to the library and fails too.
    if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > high) {
      fail(where, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return v.get<int>();
  }

  // A coordinate in pixels; bounded so it always fits a float.
  static float pixels(const Json& v, const std::string& where, const char* shape) {
    constexpr double kLimit = 1e7;
    if (!v.is_number()) fail(where, std::string("must be ") + shape);
    const double d = v.get<double>();
    // Written as a negated range so that a NaN, for which both comparisons are false, would fail
    // as well.
    if (!(d >= -kLimit && d <= kLimit)) fail(where, "must be from -10000000 to 10000000 pixels");
    return static_cast<float>(d);
  }

  // Tests that both axes exist before reading them, so a missing one is reported by its own path
  // instead of as a library exception.
  glm::vec2 position() const {
    for (const char* axis : {"x", "y"}) {
      if (!json_.contains(axis)) fail(field(axis), "must be a number (pixels)");
    }
    return {pixels(json_.at("x"), field("x"), "a number (pixels)"),
            pixels(json_.at("y"), field("y"), "a number (pixels)")};
  }

  // Reads one end of a drag, "from" or "to". Both numbers share the path of the pair, since the
  // expected shape is the pair as a whole.
  glm::vec2 point(const Json& drag, const char* name) const {
    const std::string where = field("drag." + std::string(name));
    if (!drag.contains(name)) fail(where, "is missing");
    const Json& v = drag.at(name);
    if (!v.is_array() || v.size() != 2) fail(where, "must be [x, y]");
    return {pixels(v[0], where, "[x, y]"), pixels(v[1], where, "[x, y]")};
  }

  // Relies on read having found the field. The list for the message grows while the names are
  // compared, so it is complete exactly when none matched: for a key it reads "down", "up". A
  // value that is not a string ends in the same message.
  std::string action(const char* name, std::initializer_list<const char*> allowed) const {
    const Json& v = json_.at(name);
    std::string list;
    for (const char* a : allowed) {
      if (v.is_string() && v.get<std::string>() == a) return a;
      list += (list.empty() ? "\"" : ", \"") + std::string(a) + "\"";
    }
    fail(field(name), "must be one of " + list);
  }

  void touch() {
    const std::string act = action("touch", {"down", "move", "up", "cancel"});
    const int finger = integer("finger", 0, 1000);
    if (act == "up" || act == "cancel") {
      // A position is allowed on an up or cancel but is not read, as these events carry the finger
      // alone.
      allowOnly(json_, {"frame", "touch", "finger", "x", "y"}, where_);
      out_.push_back(act == "up" ? ScriptedInputEvent::touchUp(frame_, finger)
                                 : ScriptedInputEvent::touchCancel(frame_, finger));
      return;
    }
    allowOnly(json_, {"frame", "touch", "finger", "x", "y"}, where_);
    out_.push_back(act == "down" ? ScriptedInputEvent::touchDown(frame_, finger, position())
                                 : ScriptedInputEvent::touchMove(frame_, finger, position()));
  }

  void mouse() {
    const std::string act = action("mouse", {"move", "down", "up"});
    allowOnly(json_, {"frame", "mouse", "x", "y", "button"}, where_);
    // Without a "button" the left one, 0, is meant. A move may carry the field too: its range is
    // checked, but the number is not passed on.
    const int button = json_.contains("button") ? integer("button", 0, 2) : 0;
    const glm::vec2 p = position();
    if (act == "move") out_.push_back(ScriptedInputEvent::mouseMove(frame_, p));
    if (act == "down") out_.push_back(ScriptedInputEvent::mouseDown(frame_, p, button));
    if (act == "up") out_.push_back(ScriptedInputEvent::mouseUp(frame_, p, button));
  }

  void key() {
    const std::string act = action("key", {"down", "up"});
    allowOnly(json_, {"frame", "key", "name"}, where_);
    const Json* name = json_.contains("name") ? &json_.at("name") : nullptr;
    // A missing name, one that is not a string and an unknown key all become nullopt, so the
    // single check below covers the three cases.
    const auto k = name && name->is_string() ? keyFromName(name->get<std::string>()) : std::nullopt;
    if (!k) fail(field("name"), "must name a key, such as \"Space\", \"Escape\", \"A\" or \"Left\"");
    out_.push_back(act == "down" ? ScriptedInputEvent::keyDown(frame_, *k) : ScriptedInputEvent::keyUp(frame_, *k));
  }

  // The gamepad's left stick, each axis -1..1.
  void stick() {
    allowOnly(json_, {"frame", "stick"}, where_);
    const Json& v = json_.at("stick");
    const auto inRange = [](const Json& a) {
      return a.is_number() && a.get<double>() >= -1.0 && a.get<double>() <= 1.0;
    };
    // The order matters: the array and size tests stop the chain before v[0] and v[1] are read
    // from something that does not hold them.
    if (!v.is_array() || v.size() != 2 || !inRange(v[0]) || !inRange(v[1])) {
      fail(field("stick"), "must be [x, y], each from -1 to 1");
    }
    InputEvent e{InputEvent::Kind::GamepadStick};
    e.stick = {static_cast<float>(v[0].get<double>()), static_cast<float>(v[1].get<double>())};
    out_.push_back(ScriptedInputEvent{frame_, e});
  }

  // A place the player marked; no input, it is told when the replay reaches it.
  void marker() {
    allowOnly(json_, {"frame", "marker"}, where_);
    // Markers do not count among the events, so they need a limit of their own.
    if (session_.markers.size() >= kMaxScriptEvents) fail(field("marker"), "one marker too many");
    session_.markers.push_back(SessionMarker{frame_, integer("marker", 1, 1000000)});
  }

  // The window took a new size (drawable pixels) or lost or regained focus before this frame.
  void windowChange() {
    // Exactly one of the two optionals gets filled, because read lets an entry hold either
    // "screen" or "focus", not both.
    WindowChange change{frame_, std::nullopt, std::nullopt};
    if (json_.contains("screen")) {
      allowOnly(json_, {"frame", "screen"}, where_);
      const Json& v = json_.at("screen");
      const auto fits = [](const Json& a, int low) {
        // Compared as long long, so a number too large for an int fails here, before get<int>
        // narrows it below.
        return a.is_number_integer() && a.get<long long>() >= low && a.get<long long>() <= 100000;
      };
      if (!v.is_array() || v.size() != 2 || !fits(v[0], kMinWindowWidth) || !fits(v[1], kMinWindowHeight)) {
        fail(field("screen"), "must be [width, height] in whole pixels from " + std::to_string(kMinWindowWidth) + "x" +
                                  std::to_string(kMinWindowHeight) + " to 100000");
      }
      change.screen = glm::ivec2(v[0].get<int>(), v[1].get<int>());
    } else {
      allowOnly(json_, {"frame", "focus"}, where_);
      if (!json_.at("focus").is_boolean()) fail(field("focus"), "must be true or false");
      change.focused = json_.at("focus").get<bool>();
    }
    if (session_.windowChanges.size() >= kMaxScriptEvents) fail(where_, "one window change too many");
    // Stored in file order for now; parseInputScript sorts the changes by frame once all entries
    // are read.
    session_.windowChanges.push_back(change);
  }

  void drag() {
    allowOnly(json_, {"frame", "drag"}, where_);
    const Json& d = json_.at("drag");
    if (!d.is_object()) fail(field("drag"), "must be an object with finger, from, to and frames");
    // The inner object has its own list of names, apart from the entry's, so a stray field is
    // reported under "drag".
    allowOnly(d, {"finger", "from", "to", "frames", "hold"}, field("drag"));
    const int finger = integer("finger", 0, 1000, &d, field("drag.finger"));
    const int frames = integer("frames", 1, 100000, &d, field("drag.frames"));
    // The type is checked first because value() throws a library exception when the field exists
    // with another type; it returns the default only when the field is absent.
    if (d.contains("hold") && !d.at("hold").is_boolean()) fail(field("drag.hold"), "must be true or false");
    const bool hold = d.value("hold", false);
    // A drag is an event a frame: bounded before it is expanded, so a small file cannot become gigabytes.
    if (out_.size() + static_cast<std::size_t>(frames) + 2 > kMaxScriptEvents) {
      fail(field("drag.frames"),
           "takes the script past " + std::to_string(kMaxScriptEvents) + " events (a drag counts one a frame)");
    }
    for (ScriptedInputEvent& e : scriptedDrag(frame_, finger, point(d, "from"), point(d, "to"), frames, hold)) {
      out_.push_back(e);
    }
  }

  const Json& json_;
  std::string where_;
  std::vector<ScriptedInputEvent>& out_;
  RecordedSession& session_;
  // Set at the start of read, before any handler uses it.
  int frame_ = 0;
};

// The fields that describe a recorded session, beside its events.
class SessionReader {
 public:
  // Keeps references to both, so the script and the session must outlive the reader.
  SessionReader(const Json& script, RecordedSession& session) : script_(script), session_(session) {}

  void read() {
    // These fields are optional: a missing text stays empty and a missing size stays unset.
    session_.game = text("game");
    session_.scene = text("scene");
    session_.version = text("version");
    session_.window = size("window");
    session_.screen = size("screen");
    if (script_.contains("clock")) {
      session_.clock = LocalDateTime::parse(text("clock"));
      // parse gives no value for text it cannot read, so a bad clock is an error and not the same
      // as having none.
      if (!session_.clock) fail("clock", "must be a local time as \"MM/dd/yyyy HH:mm:ss\"");
    }
    // The upper bound is the largest 32-bit unsigned value, which is why it is read as long long;
    // after the check the cast loses nothing.
    if (script_.contains("seed")) session_.seed = static_cast<std::uint32_t>(whole("seed", 0, 4294967295LL));
    if (script_.contains("windowed")) {
      if (!script_.at("windowed").is_boolean()) fail("windowed", "must be true or false");
      session_.windowed = script_.at("windowed").get<bool>();
    }
    if (script_.contains("frames")) session_.frames = static_cast<int>(whole("frames", 0, 1 << 30));
    frameTimes();
    if (script_.contains("preferences")) preferences();
    if (script_.contains("end")) {
      if (!script_.at("end").is_object()) fail("end", "must be an object");
      // Kept as text, written anew by the library: the spacing may differ from the file, the value
      // does not.
      session_.endState = script_.at("end").dump();
    }
  }

 private:
  std::string text(const char* name) const {
    if (!script_.contains(name)) return {};
    const Json& v = script_.at(name);
    // The limit is 200 bytes, not characters, so text outside ASCII reaches it sooner. get_ref
    // looks at the string without copying it.
    if (!v.is_string() || v.get_ref<const std::string&>().size() > 200) fail(name, "must be a short string");
    return v.get<std::string>();
  }

  // The field must exist, so callers test contains first.
  long long whole(const char* name, long long low, long long high) const {
    const Json& v = script_.at(name);
    // Large unsigned numbers are compared as unsigned: 18446744073709551615 fails here, and in the
    // second test it turns into -1, below the low bound of 0 that callers pass.
    const bool ok = (v.is_number_unsigned() && v.get<unsigned long long>() <= static_cast<unsigned long long>(high)) ||
                    (v.is_number_integer() && v.get<long long>() >= low && v.get<long long>() <= high);
    if (!ok) fail(name, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return v.get<long long>();
  }

  // No smaller than a real window: a tiny screen makes the stick's reach unbounded.
  std::optional<glm::ivec2> size(const char* name) const {
    if (!script_.contains(name)) return std::nullopt;
    const Json& v = script_.at(name);
    constexpr long long kHigh = 100000;
    // Width and height have different minimums but share one maximum.
    const auto fits = [&](const Json& a, int low) {
      return a.is_number_integer() && a.get<long long>() >= low && a.get<long long>() <= kHigh;
    };
    if (!v.is_array() || v.size() != 2 || !fits(v[0], kMinWindowWidth) || !fits(v[1], kMinWindowHeight)) {
      fail(name, "must be [width, height] in whole numbers from " + std::to_string(kMinWindowWidth) + "x" +
                     std::to_string(kMinWindowHeight) + " to " + std::to_string(kHigh));
    }
    return glm::ivec2(v[0].get<int>(), v[1].get<int>());
  }

  void frameTimes() {
    // Without the field frameMicros stays empty.
    if (!script_.contains("frameTimes")) return;
    const Json& times = script_.at("frameTimes");
    if (!times.is_array()) fail("frameTimes", "must be an array of microseconds");
    if (times.size() > kMaxScriptEvents)
      fail("frameTimes", "has more than " + std::to_string(kMaxScriptEvents) + " frames");
    // Reserved after the size check, so the script cannot ask for more room than the limit allows.
    session_.frameMicros.reserve(times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
      const Json& t = times[i];
      // Zero is refused along with negative times, which is why the recorder writes at least 1.
      if (!t.is_number_integer() || t.get<long long>() < 1 || t.get<long long>() > kMaxFrameMicros) {
        fail("frameTimes[" + std::to_string(i) + "]",
             "must be a whole number of microseconds from 1 to " + std::to_string(kMaxFrameMicros));
      }
      session_.frameMicros.push_back(t.get<int>());
    }
  }

  // The saved values the session started with: only what a store can hold (a
  // 32-bit whole number, a finite float, a string), since a replay runs on them.
  void preferences() {
    const Json& values = script_.at("preferences");
    if (!values.is_object()) fail("preferences", "must be an object of saved values by key");
    if (values.size() > kMaxRecordedPreferences) {
      fail("preferences", "has more than " + std::to_string(kMaxRecordedPreferences) + " keys");
    }
    // Filled apart and moved over at the end. An empty object still sets session_.preferences, to
    // an empty list, which differs from having no such field.
    std::vector<PreferenceChange> read;
    read.reserve(values.size());
    for (const auto& [key, value] : values.items()) {
      // Dumping the key quotes and escapes it, so an odd key stays readable in the message.
      const std::string where = "preferences[" + Json(key).dump() + "]";
      if (key.empty() || key.size() > kMaxRecordedKeyBytes) fail(where, "is not a key: empty or too long");
      read.push_back(PreferenceChange{key, preferenceValue(value, where)});
    }
    session_.preferences = std::move(read);
  }

  // The way a number is written decides its type: 1 becomes an int and 1.0 a float, which is why
  // the recorder writes whole floats with a point.
  static PreferenceValue preferenceValue(const Json& v, const std::string& where) {
    constexpr long long kLow = std::numeric_limits<int>::min();
    constexpr long long kHigh = std::numeric_limits<int>::max();
    if (v.is_number_unsigned() && v.get<unsigned long long>() <= static_cast<unsigned long long>(kHigh)) {
      return static_cast<int>(v.get<unsigned long long>());
    }
    // Unsigned numbers are kept out because the low bound is negative: 18446744073709551615 read
    // as long long is -1 and would pass as a valid int.
    if (v.is_number_integer() && !v.is_number_unsigned() && v.get<long long>() >= kLow && v.get<long long>() <= kHigh) {
      return static_cast<int>(v.get<long long>());
    }
    if (v.is_number_float()) {
      const double d = v.get<double>();
      // Checked against the float range before narrowing, so 1e39 is refused. A whole number too
      // large for an int, such as 2147483648, does not get here and is refused rather than rounded
      // to a float.
      if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    }
    if (v.is_string() && v.get_ref<const std::string&>().size() <= kMaxRecordedValueBytes) return v.get<std::string>();
    fail(where, "must be a whole number from " + std::to_string(kLow) + " to " + std::to_string(kHigh) +
                    ", a finite number within a float's range or a string of at most " +
                    std::to_string(kMaxRecordedValueBytes) + " bytes");
  }

  const Json& script_;
  RecordedSession& session_;
};

// A new top-level field has to be listed here as well as read, or parseInputScript rejects every
// script that has it.
bool isScriptField(const std::string& name) {
  for (const char* known : {"events", "platform", "game", "scene", "version", "window", "screen", "seed", "clock",
                            "windowed", "frames", "frameTimes", "preferences", "end"}) {
    if (name == known) return true;
  }
  return false;
}

std::optional<RuntimePlatform> readPlatform(const Json& script) {
  if (!script.contains("platform")) return std::nullopt;
  const Json& p = script.at("platform");
  // Comparing JSON with a string is simply false for any other type, so a number or null falls
  // through to the message.
  if (p == "phone") return RuntimePlatform::Phone;
  if (p == "desktop") return RuntimePlatform::Desktop;
  fail("platform", "must be \"phone\" or \"desktop\"");
}

}  // namespace

ParsedInputScript parseInputScript(std::string_view text) {
  ParsedInputScript parsed;
  try {
    JsonText parsedText = JsonText::parse(text);
    // This message comes straight from the JSON reader and has no field path, so it is thrown
    // without fail.
    if (!parsedText.ok()) throw ScriptError{parsedText.error};
    const Json script = std::move(parsedText.value);
    if (!script.is_object()) fail("script", "must be an object with an \"events\" array");
    for (const auto& [name, value] : script.items()) {
      if (!isScriptField(name)) fail(name, "is not a field of an input script");
    }
    // "events" is the one field a script must have; an empty array will do.
    if (!script.contains("events") || !script.at("events").is_array()) fail("events", "must be an array");
    parsed.platform = readPlatform(script);
    const Json& events = script.at("events");
    for (std::size_t i = 0; i < events.size(); ++i) {
      EventReader(events[i], i, parsed.events, parsed.session).read();
    }
    // Entries may stand in any frame order. The sort is stable, so changes for the same frame keep
    // their file order: frames 9, 4, 4 become 4, 4, 9 with the two fours as they were, and the
    // later one still applies last.
    std::stable_sort(parsed.session.windowChanges.begin(), parsed.session.windowChanges.end(),
                     [](const WindowChange& a, const WindowChange& b) { return a.frame < b.frame; });
    SessionReader(script, parsed.session).read();
  } catch (const ScriptError& error) {
    // Entries before the bad one were already appended, so all of it is dropped.
    parsed.events.clear();
    parsed.platform.reset();
    parsed.session = {};
    parsed.error = "input script: " + error.message;
  } catch (const Json::exception& error) {
    // A field check missed a case: still a message, never a crash.
    parsed.events.clear();
    parsed.platform.reset();
    parsed.session = {};
    parsed.error = std::string("input script: ") + JsonText::withoutLibraryTag(error.what());
  }
  return parsed;
}

}  // namespace gm
