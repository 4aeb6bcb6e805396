/*
 * Passes a line and its duration to the running render system; without one the call does nothing.
 */
#include "platform/render/DebugLines.h"

#include "platform/render/RenderSystem.h"

namespace gm {

void DebugLines::draw(const glm::vec3& from, const glm::vec3& to, Color color, float seconds) {
  if (RenderSystem* system = RenderSystem::find()) system->addDebugLine(DebugLine{from, to, color}, seconds);
}

}  // namespace gm
