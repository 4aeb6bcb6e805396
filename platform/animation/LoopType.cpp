/*
 * Turns a loop type name into its enum value, comparing the known names in turn without regard to
 * case.
 */
#include "platform/animation/LoopType.h"

#include "platform/animation/NameMatch.h"

namespace gm {

std::optional<LoopType> loopTypeFromName(std::string_view name) {
  if (equalsIgnoringCase(name, "none")) return LoopType::None;
  if (equalsIgnoringCase(name, "loop")) return LoopType::Loop;
  if (equalsIgnoringCase(name, "pingPong")) return LoopType::PingPong;
  return std::nullopt;
}

}  // namespace gm
