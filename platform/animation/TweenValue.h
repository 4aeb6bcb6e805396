#pragma once
#include <functional>
#include <string>
#include <variant>

#include <glm/glm.hpp>

#include "platform/animation/EaseType.h"
#include "platform/animation/LoopType.h"

namespace gm {

// One value of a key/value tween description: a number, a flag, a name, a
// 3-vector, an ease or loop type, or a completion callback.
class TweenValue {
 public:
  using Callback = std::function<void()>;
  using Storage = std::variant<float, bool, std::string, glm::vec3, EaseType, LoopType, Callback>;

  TweenValue(float v) : value_(v) {}
  TweenValue(double v) : value_(static_cast<float>(v)) {}
  TweenValue(int v) : value_(static_cast<float>(v)) {}
  TweenValue(bool v) : value_(v) {}
  TweenValue(const char* v) : value_(std::string(v)) {}
  TweenValue(std::string v) : value_(std::move(v)) {}
  TweenValue(const glm::vec3& v) : value_(v) {}
  TweenValue(EaseType v) : value_(v) {}
  TweenValue(LoopType v) : value_(v) {}
  TweenValue(Callback v) : value_(std::move(v)) {}

  const Storage& storage() const { return value_; }
  template <class T>
  const T* as() const {
    return std::get_if<T>(&value_);
  }
  const char* typeName() const;

 private:
  Storage value_;
};

}  // namespace gm
