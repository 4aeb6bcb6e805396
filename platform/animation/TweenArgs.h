#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/animation/TweenKind.h"
#include "platform/animation/TweenSettings.h"
#include "platform/animation/TweenValue.h"

namespace gm {

struct TweenArg {
  std::string key;
  TweenValue value;
  TweenArg(std::string k, TweenValue v) : key(std::move(k)), value(std::move(v)) {}
};

// The key/value form of a tween:
//   TweenArgs{{"position", pos}, {"EaseType", "linear"}, {"time", 0.5f}}
// Keys, in any letter case: "position" / "scale" / "rotation" (3-vectors),
// "x", "y", "z" (one axis each; an axis not given keeps its value), "alpha"
// or "amount" (fades), "time", "delay", "easetype", "looptype", "islocal",
// "ignoretimescale", "oncomplete" (a callback). A key that is unknown or has
// a value of the wrong kind is logged and ignored.
class TweenArgs {
 public:
  TweenArgs() = default;
  TweenArgs(std::initializer_list<TweenArg> args) : args_(args) {}

  TweenArgs& set(std::string key, TweenValue value);
  const TweenValue* find(std::string_view key) const;  // last one wins
  const std::vector<TweenArg>& entries() const { return args_; }

  // The target and settings of a tween of this kind; logs what it cannot use.
  TweenVector target(TweenKind kind) const;
  float alpha() const;
  TweenSettings settings() const;

 private:
  std::vector<TweenArg> args_;
};

}  // namespace gm
