#pragma once
#include "hunt/CoroutineHandler.h"

namespace Kelvo {

// Shortcuts for the forms of CoroutineHandler::AfterWait that run on a
// component: the task ends with Obj, so its pending action vanishes with it.
class CoroutineStatic {
 public:
  CoroutineStatic() = delete;

  static gm::TaskHandle AfterWait(gm::Behaviour& Obj, CoroutineHandler::Action action, float seconds, bool realTime);
  static gm::TaskHandle AfterWait(gm::Behaviour& Obj, bool realTime, CoroutineHandler::Sequences sequences);
  static gm::TaskHandle AfterWait(gm::Behaviour& Obj, CoroutineHandler::Action action,
                                  CoroutineHandler::Condition condition);
};

}  // namespace Kelvo
