#pragma once
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimatorRule.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace gm {

// Named float, bool, int and trigger parameters that a model's animation
// reads, plus rules that turn them into clips on a legacy Animation (the one
// given, else the first on this object or below it).
//
// Setting a parameter that does not exist yet creates it with that type;
// setting or reading it as another type logs and changes nothing. Reading an
// unknown parameter gives 0 / false.
class Animator : public Behaviour {
 public:
  Ref<Animation> animation;  // the clips the rules play; found on first use when empty

  void onLateFrame() override;

  void setFloat(const std::string& name, float value);
  float getFloat(const std::string& name) const;
  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;  // triggers read as bools too
  void setInteger(const std::string& name, int value);
  int getInteger(const std::string& name) const;
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  bool hasParameter(const std::string& name) const;

  // Rules, tried in the order added.
  void addRule(AnimatorRule rule);
  void whenBool(const std::string& parameter, const std::string& clip, float fadeLength = 0.2f);
  void whenFloatAbove(const std::string& parameter, float threshold, const std::string& clip, float fadeLength = 0.2f);
  void whenTrigger(const std::string& parameter, const std::string& clip, float fadeLength = 0.2f);
  // The clip of the rule applied last; empty before any.
  const std::string& currentClip() const { return currentClip_; }

  auto references() { return std::tie(animation); }

 private:
  enum class Type { Float, Bool, Integer, Trigger };
  struct Parameter {
    Type type;
    float number = 0.0f;  // float and int values
    bool flag = false;    // bool and trigger values
  };

  Parameter* writable(const std::string& name, Type type);
  const Parameter* readable(const std::string& name, Type type) const;
  Animation* target();
  void applyRules();

  std::unordered_map<std::string, Parameter> parameters_;
  std::vector<AnimatorRule> rules_;
  std::string currentClip_;
};

}  // namespace gm
