/*
 * Holds typed parameters and, on each late frame, turns them into at most one clip change on an
 * Animation. Setters go through writable, which creates a missing parameter; getters go through
 * readable, which does not. applyRules tries the rules in order, stops at the first that holds and
 * remembers its clip in currentClip_, so a condition that stays true does not restart the clip
 * each frame.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace gm {
namespace {

// Takes an int because Animator::Type is private; the names must stay in the enum's order.
const char* typeName(int type) {
  static constexpr const char* kNames[] = {"float", "bool", "int", "trigger"};
  return kNames[type];
}

}  // namespace

void Animator::onLateFrame() { applyRules(); }

// ---- parameters ----

Animator::Parameter* Animator::writable(const std::string& parameter, Type type) {
  // try_emplace leaves an existing parameter untouched, so its first type stays and a mismatch is
  // refused below.
  auto [it, added] = parameters_.try_emplace(parameter, Parameter{type});
  if (!added && it->second.type != type) {
    Log::error("Animator on \"" + name() + "\": parameter \"" + parameter + "\" is a " +
               typeName(static_cast<int>(it->second.type)) + ", not a " + typeName(static_cast<int>(type)));
    return nullptr;
  }
  return &it->second;
}

const Animator::Parameter* Animator::readable(const std::string& parameter, Type type) const {
  const auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return nullptr;
  const Type actual = it->second.type;
  // Bools and triggers both live in flag, so either can be read as the other. Writing is stricter:
  // setBool on a trigger is refused. An int is not readable as a float either, so getFloat on one
  // logs and gives 0.
  const bool flagLike =
      (type == Type::Bool || type == Type::Trigger) && (actual == Type::Bool || actual == Type::Trigger);
  if (actual != type && !flagLike) {
    Log::error("Animator on \"" + name() + "\": parameter \"" + parameter + "\" is a " +
               typeName(static_cast<int>(actual)) + ", not a " + typeName(static_cast<int>(type)));
    return nullptr;
  }
  return &it->second;
}

void Animator::setFloat(const std::string& parameter, float value) {
  if (Parameter* p = writable(parameter, Type::Float)) p->number = value;
}

float Animator::getFloat(const std::string& parameter) const {
  const Parameter* p = readable(parameter, Type::Float);
  return p != nullptr ? p->number : 0.0f;
}

void Animator::setBool(const std::string& parameter, bool value) {
  if (Parameter* p = writable(parameter, Type::Bool)) p->flag = value;
}

bool Animator::getBool(const std::string& parameter) const {
  const Parameter* p = readable(parameter, Type::Bool);
  return p != nullptr && p->flag;
}

void Animator::setInteger(const std::string& parameter, int value) {
  // Kept as a float, which holds whole numbers exactly up to 16777216.
  if (Parameter* p = writable(parameter, Type::Integer)) p->number = static_cast<float>(value);
}

int Animator::getInteger(const std::string& parameter) const {
  const Parameter* p = readable(parameter, Type::Integer);
  return p != nullptr ? static_cast<int>(p->number) : 0;
}

void Animator::setTrigger(const std::string& parameter) {
  // Stays set until a rule consumes it or resetTrigger clears it, so it can wait over several
  // frames.
  if (Parameter* p = writable(parameter, Type::Trigger)) p->flag = true;
}

void Animator::resetTrigger(const std::string& parameter) {
  if (Parameter* p = writable(parameter, Type::Trigger)) p->flag = false;
}

bool Animator::hasParameter(const std::string& parameter) const { return parameters_.contains(parameter); }

// ---- rules ----

void Animator::addRule(AnimatorRule rule) { rules_.push_back(std::move(rule)); }

void Animator::whenBool(const std::string& parameter, const std::string& clip, float fadeLength) {
  // The name is captured by value because the rule outlives this call. The empty last field marks
  // a rule without a trigger.
  addRule(AnimatorRule{clip, fadeLength, [parameter](const Animator& a) { return a.getBool(parameter); }, {}});
}

void Animator::whenFloatAbove(const std::string& parameter, float threshold, const std::string& clip,
                              float fadeLength) {
  addRule(AnimatorRule{
      clip, fadeLength, [parameter, threshold](const Animator& a) { return a.getFloat(parameter) > threshold; }, {}});
}

void Animator::whenTrigger(const std::string& parameter, const std::string& clip, float fadeLength) {
  addRule(AnimatorRule{clip, fadeLength, {}, parameter});
}

Animation* Animator::target() {
  if (Animation* a = animation.get()) return a;
  Animation* found = sceneObject().getComponentInChildren<Animation>(true);
  // Only a successful search is remembered; after a failed one the next rule applied searches
  // again.
  if (found != nullptr) animation = Ref<Animation>(found);
  return found;
}

void Animator::applyRules() {
  for (const AnimatorRule& rule : rules_) {
    bool holds = false;
    if (!rule.trigger.empty()) {
      holds = getBool(rule.trigger);
      // Consumed before anything plays, so of two rules on the same trigger the earlier one takes
      // it. A trigger whose rule is not reached, because an earlier rule held, stays set.
      if (holds) resetTrigger(rule.trigger);
    } else {
      holds = rule.condition && rule.condition(*this);
    }
    if (!holds) continue;
    // A held condition keeps its clip; only a change (or a trigger) starts it again.
    if (rule.clip == currentClip_ && rule.trigger.empty()) return;
    // This records what the rules chose, not what the Animation is playing. Setting it before the
    // lookup means a held condition with no Animation logs once rather than every frame.
    currentClip_ = rule.clip;
    Animation* clips = target();
    if (clips == nullptr) {
      Log::error("Animator on \"" + name() + "\": no Animation to play \"" + rule.clip + "\" on");
      return;
    }
    if (rule.fadeLength > 0.0f) {
      clips->crossFade(rule.clip, rule.fadeLength);
    } else {
      clips->play(rule.clip);
    }
    return;
  }
}

}  // namespace gm
