/*
 * Keeps a renderer on the engine's drawing list only between enable and disable, and numbers draw
 * ids from 1 with one atomic counter.
 */
#include "platform/render/Renderer.h"

#include <atomic>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace gm {

Renderer::DrawId::DrawId() {
  static std::atomic<std::uint32_t> last{0};
  value = ++last;
}

void Renderer::onEnable() {
  if (auto* render = engine().findSystem<RenderSystem>()) render->renderers().add(*this);
}

void Renderer::onDisable() {
  if (auto* render = engine().findSystem<RenderSystem>()) render->renderers().remove(*this);
}

}  // namespace gm
