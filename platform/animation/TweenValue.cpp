/*
 * Names a value's type by its variant index; kNames must follow Storage's order.
 */
#include "platform/animation/TweenValue.h"

namespace gm {

const char* TweenValue::typeName() const {
  static constexpr const char* kNames[] = {"number", "flag", "text", "3-vector", "ease type", "loop type", "callback"};
  return kNames[value_.index()];
}

}  // namespace gm
