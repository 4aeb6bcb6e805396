/*
 * Turns a loose list of key/value pairs into the typed target, alpha and settings of a tween.
 * Pairs are stored as given, repeats included, and are checked only when a result is asked for.
 * Each reader leaves its output untouched when its key is absent or its value unusable, so the
 * defaults set beforehand survive. Unknown keys are looked for only while reading the settings, so
 * taking target and settings from the same list logs each of them once.
 */
#include "platform/animation/TweenArgs.h"

#include <array>
#include <string>

#include "platform/animation/NameMatch.h"
#include "platform/core/Log.h"

namespace gm {
namespace {

// Has to name each key looked up below: one that is read but not listed would take effect and
// still be logged as unknown.
constexpr std::array<std::string_view, 15> kKnownKeys{
    "position", "scale",   "rotation",        "x",         "y", "z", "alpha", "amount", "time", "delay", "easetype",
    "looptype", "islocal", "ignoretimescale", "oncomplete"};

void reportWrongType(std::string_view key, const TweenValue& value, const char* wanted) {
  Log::error("TweenFacility: key \"" + std::string(key) + "\" wants a " + wanted + ", got a " + value.typeName() +
             "; ignored");
}

// Null covers both an absent key and a wrong type; only the second is logged. The type must match
// exactly: a flag for "time" is refused, while an int passes because TweenValue stores it as a
// float.
template <class T>
const T* typed(const TweenArgs& args, std::string_view key, const char* wanted) {
  const TweenValue* value = args.find(key);
  if (value == nullptr) return nullptr;
  if (const T* v = value->as<T>()) return v;
  reportWrongType(key, *value, wanted);
  return nullptr;
}

void readNumber(const TweenArgs& args, std::string_view key, float& out) {
  if (const float* v = typed<float>(args, key, "number")) out = *v;
}

void readFlag(const TweenArgs& args, std::string_view key, bool& out) {
  if (const bool* v = typed<bool>(args, key, "flag")) out = *v;
}

void readEase(const TweenArgs& args, EaseType& out) {
  const TweenValue* value = args.find("easetype");
  if (value == nullptr) return;
  if (const EaseType* e = value->as<EaseType>()) {
    out = *e;
  } else if (const std::string* name = value->as<std::string>()) {
    if (const auto parsed = easeTypeFromName(*name)) {
      out = *parsed;
    } else {
      Log::error("TweenFacility: unknown ease type \"" + *name + "\"; using the default curve");
    }
  } else {
    reportWrongType("easetype", *value, "ease type name");
  }
}

void readLoop(const TweenArgs& args, LoopType& out) {
  const TweenValue* value = args.find("looptype");
  if (value == nullptr) return;
  if (const LoopType* l = value->as<LoopType>()) {
    out = *l;
  } else if (const std::string* name = value->as<std::string>()) {
    if (const auto parsed = loopTypeFromName(*name)) {
      out = *parsed;
    } else {
      Log::error("TweenFacility: unknown loop type \"" + *name + "\"; not looping");
    }
  } else {
    reportWrongType("looptype", *value, "loop type name");
  }
}

void reportUnknownKeys(const TweenArgs& args) {
  for (const TweenArg& arg : args.entries()) {
    bool known = false;
    for (std::string_view k : kKnownKeys) known = known || equalsIgnoringCase(k, arg.key);
    if (!known) Log::error("TweenFacility: unknown key \"" + arg.key + "\"; ignored");
  }
}

std::string_view vectorKey(TweenKind kind) {
  switch (kind) {
    case TweenKind::Move:
      return "position";
    case TweenKind::Scale:
      return "scale";
    case TweenKind::Rotate:
      return "rotation";
    case TweenKind::Fade:
      return "";
  }
  return "";
}

}  // namespace

TweenArgs& TweenArgs::set(std::string key, TweenValue value) {
  args_.emplace_back(std::move(key), std::move(value));
  return *this;
}

// Searches from the back, so {"time", 1} followed by set("time", 2) gives 2. An earlier entry is
// not tried when the last one has the wrong type.
const TweenValue* TweenArgs::find(std::string_view key) const {
  for (auto it = args_.rbegin(); it != args_.rend(); ++it) {
    if (equalsIgnoringCase(it->key, key)) return &it->value;
  }
  return nullptr;
}

TweenVector TweenArgs::target(TweenKind kind) const {
  TweenVector target;
  if (const std::string_view key = vectorKey(kind); !key.empty()) {
    if (const glm::vec3* v = typed<glm::vec3>(*this, key, "3-vector")) target = TweenVector(*v);
  }
  const std::array<std::pair<std::string_view, std::optional<float>*>, 3> axes{
      {{"x", &target.x}, {"y", &target.y}, {"z", &target.z}}};
  // Single axes come after the whole vector and override it: position (1, 2, 3) with y = 5 gives
  // (1, 5, 3). With x alone, y and z stay empty and are not animated.
  for (const auto& [key, axis] : axes) {
    if (const float* v = typed<float>(*this, key, "number")) *axis = *v;
  }
  return target;
}

float TweenArgs::alpha() const {
  float alpha = 0.0f;
  readNumber(*this, "amount", alpha);
  // Read second, so "alpha" beats "amount" whatever their order in the list.
  readNumber(*this, "alpha", alpha);
  return alpha;
}

TweenSettings TweenArgs::settings() const {
  reportUnknownKeys(*this);
  TweenSettings s;
  readNumber(*this, "time", s.time);
  readNumber(*this, "delay", s.delay);
  readEase(*this, s.easeType);
  readLoop(*this, s.loopType);
  readFlag(*this, "islocal", s.isLocal);
  readFlag(*this, "ignoretimescale", s.ignoreTimeScale);
  if (const auto* done = typed<TweenValue::Callback>(*this, "oncomplete", "callback")) s.onComplete = *done;
  return s;
}

}  // namespace gm
