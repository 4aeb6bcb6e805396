#include "platform/input/InputScriptParser.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

#include "platform/input/KeyNames.h"
#include "platform/services/JsonText.h"

namespace gm {
namespace {

using Json = nlohmann::json;

// Thrown only inside this file, caught by parseInputScript.
struct ScriptError {
  std::string message;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw ScriptError{where + ": " + what}; }

class EventReader {
 public:
  EventReader(const Json& json, std::size_t index, std::vector<ScriptedInputEvent>& out)
      : json_(json), where_("events[" + std::to_string(index) + "]"), out_(out) {}

  void read() {
    if (!json_.is_object()) fail(where_, "must be an object");
    frame_ = integer("frame", 0, 1 << 30);
    const int kinds =
        json_.contains("touch") + json_.contains("mouse") + json_.contains("key") + json_.contains("drag");
    if (kinds != 1) fail(where_, "needs exactly one of \"touch\", \"mouse\", \"key\" or \"drag\"");
    if (json_.contains("touch")) return touch();
    if (json_.contains("mouse")) return mouse();
    if (json_.contains("key")) return key();
    drag();
  }

 private:
  std::string field(const std::string& name) const { return where_ + "." + name; }

  void allowOnly(const Json& object, std::initializer_list<const char*> names, const std::string& where) const {
    for (const auto& [name, value] : object.items()) {
      bool known = false;
      for (const char* allowed : names) known = known || name == allowed;
      if (!known) fail(where + "." + name, "is not a field of this event");
    }
  }

  int integer(const char* name, int low, int high, const Json* from = nullptr, std::string where = {}) const {
    const Json& object = from ? *from : json_;
    if (where.empty()) where = field(name);
    if (!object.contains(name)) fail(where, "is missing");
    const Json& v = object.at(name);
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
    if (!(d >= -kLimit && d <= kLimit)) fail(where, "must be from -10000000 to 10000000 pixels");
    return static_cast<float>(d);
  }

  glm::vec2 position() const {
    for (const char* axis : {"x", "y"}) {
      if (!json_.contains(axis)) fail(field(axis), "must be a number (pixels)");
    }
    return {pixels(json_.at("x"), field("x"), "a number (pixels)"),
            pixels(json_.at("y"), field("y"), "a number (pixels)")};
  }

  glm::vec2 point(const Json& drag, const char* name) const {
    const std::string where = field("drag." + std::string(name));
    if (!drag.contains(name)) fail(where, "is missing");
    const Json& v = drag.at(name);
    if (!v.is_array() || v.size() != 2) fail(where, "must be [x, y]");
    return {pixels(v[0], where, "[x, y]"), pixels(v[1], where, "[x, y]")};
  }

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
    const auto k = name && name->is_string() ? keyFromName(name->get<std::string>()) : std::nullopt;
    if (!k) fail(field("name"), "must name a key, such as \"Space\", \"Escape\", \"A\" or \"Left\"");
    out_.push_back(act == "down" ? ScriptedInputEvent::keyDown(frame_, *k) : ScriptedInputEvent::keyUp(frame_, *k));
  }

  void drag() {
    allowOnly(json_, {"frame", "drag"}, where_);
    const Json& d = json_.at("drag");
    if (!d.is_object()) fail(field("drag"), "must be an object with finger, from, to and frames");
    allowOnly(d, {"finger", "from", "to", "frames", "hold"}, field("drag"));
    const int finger = integer("finger", 0, 1000, &d, field("drag.finger"));
    const int frames = integer("frames", 1, 100000, &d, field("drag.frames"));
    if (d.contains("hold") && !d.at("hold").is_boolean()) fail(field("drag.hold"), "must be true or false");
    const bool hold = d.value("hold", false);
    // A drag is an event a frame: bounded before it is expanded, so a small file cannot become gigabytes.
    if (out_.size() + static_cast<std::size_t>(frames) + 2 > kMaxScriptEvents) {
      fail(field("drag.frames"), "takes the script past " + std::to_string(kMaxScriptEvents) +
                                     " events (a drag counts one a frame)");
    }
    for (ScriptedInputEvent& e : scriptedDrag(frame_, finger, point(d, "from"), point(d, "to"), frames, hold)) {
      out_.push_back(e);
    }
  }

  const Json& json_;
  std::string where_;
  std::vector<ScriptedInputEvent>& out_;
  int frame_ = 0;
};

std::optional<RuntimePlatform> readPlatform(const Json& script) {
  if (!script.contains("platform")) return std::nullopt;
  const Json& p = script.at("platform");
  if (p == "phone") return RuntimePlatform::Phone;
  if (p == "desktop") return RuntimePlatform::Desktop;
  fail("platform", "must be \"phone\" or \"desktop\"");
}

}  // namespace

ParsedInputScript parseInputScript(std::string_view text) {
  ParsedInputScript parsed;
  try {
    JsonText parsedText = JsonText::parse(text);
    if (!parsedText.ok()) throw ScriptError{parsedText.error};
    const Json script = std::move(parsedText.value);
    if (!script.is_object()) fail("script", "must be an object with an \"events\" array");
    for (const auto& [name, value] : script.items()) {
      if (name != "events" && name != "platform") fail(name, "is not a field of an input script");
    }
    if (!script.contains("events") || !script.at("events").is_array()) fail("events", "must be an array");
    parsed.platform = readPlatform(script);
    const Json& events = script.at("events");
    for (std::size_t i = 0; i < events.size(); ++i) EventReader(events[i], i, parsed.events).read();
  } catch (const ScriptError& error) {
    parsed.events.clear();
    parsed.platform.reset();
    parsed.error = "input script: " + error.message;
  } catch (const Json::exception& error) {
    // A field check missed a case: still a message, never a crash.
    parsed.events.clear();
    parsed.platform.reset();
    parsed.error = std::string("input script: ") + JsonText::withoutLibraryTag(error.what());
  }
  return parsed;
}

}  // namespace gm
