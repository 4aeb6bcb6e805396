/*
 * Adds a renderer to the rendering system's list on enable and removes it on disable; without that
 * system, both do nothing.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace gm {

void Renderer::onEnable() {
  if (auto* render = engine().findSystem<RenderSystem>()) render->renderers().add(*this);
}

void Renderer::onDisable() {
  if (auto* render = engine().findSystem<RenderSystem>()) render->renderers().remove(*this);
}

}  // namespace gm
