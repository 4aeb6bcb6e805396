#pragma once
#include <memory>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/render/FrameRecord.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/ui/UiEventSystem.h"

namespace gm {

class Engine;

// Each frame: the UI input pass before the frame callbacks; after them, the
// frame record (cameras, canvases, the immediate-mode GUI pass) handed to the
// backend. The headless backend is the default.
class RenderSystem : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // The running engine's rendering system, or null when it has none.
  static RenderSystem* find();

  void beginFrame(Engine& engine) override;
  void render(Engine& engine) override;

  void setBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& backend() { return *backend_; }
  UiEventSystem& uiEvents() { return uiEvents_; }
  // The last frame built; empty before the first render.
  const FrameRecord& lastFrame() const { return frame_; }
  bool screenshot(const std::string& path) { return backend_->screenshot(path); }

  // Builds a frame record of the engine's scene now, without drawing it.
  static FrameRecord buildFrame(Engine& engine);

 private:
  std::unique_ptr<RenderBackend> backend_;
  UiEventSystem uiEvents_;
  FrameRecord frame_;
};

}  // namespace gm
