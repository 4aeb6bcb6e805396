/*
 * Passes the calls straight on to CoroutineHandler::AfterWait with the component as host, and
 * keeps no state of its own. Actions, conditions and sequences come in by value and are moved on,
 * so their captures are not copied a second time.
 */
#include "hunt/CoroutineStatic.h"

namespace Kelvo {

gm::TaskHandle CoroutineStatic::AfterWait(gm::Behaviour& Obj, CoroutineHandler::Action action, float seconds,
                                          bool realTime) {
  return CoroutineHandler::AfterWait(Obj, std::move(action), seconds, realTime);
}

gm::TaskHandle CoroutineStatic::AfterWait(gm::Behaviour& Obj, bool realTime, CoroutineHandler::Sequences sequences) {
  return CoroutineHandler::AfterWait(Obj, realTime, std::move(sequences));
}

gm::TaskHandle CoroutineStatic::AfterWait(gm::Behaviour& Obj, CoroutineHandler::Action action,
                                          CoroutineHandler::Condition condition) {
  return CoroutineHandler::AfterWait(Obj, std::move(action), std::move(condition));
}

}  // namespace Kelvo
