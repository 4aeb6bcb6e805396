#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/EnabledList.h"
#include "platform/core/EngineSystem.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/FrameRecord.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/gui/Gui.h"
#include "platform/render/ui/UiEventSystem.h"

namespace gm {

class Camera;
class Canvas;
class Engine;
class Renderer;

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
  // What a frame draws: the enabled renderers, cameras and canvases, in creation order.
  EnabledList<Renderer>& renderers() { return renderers_; }
  EnabledList<Camera>& cameras() { return cameras_; }
  EnabledList<Canvas>& canvases() { return canvases_; }
  // The last frame built; empty before the first render. A backend that draws
  // nothing (headless) has its frames record their cameras and canvases only
  // once someone asks: the first call records the scene as it stands now,
  // and every frame after records it as it draws.
  const FrameRecord& lastFrame();
  // Has every frame from the next one record its cameras and canvases.
  void recordFrames() { recordAsked_ = true; }
  bool screenshot(const std::string& path) { return backend_->screenshot(path); }

  // Shows a development line in the next frame record and, for seconds > 0, in
  // those until that much scaled time has passed.
  void addDebugLine(const DebugLine& line, float seconds);
  // A record of the engine's scene now (cameras and canvases, no GUI pass), not drawn.
  static FrameRecord buildFrame(Engine& engine);

 private:
  void trackGuiPointers(Engine& engine);
  void runGuiPass(Engine& engine);
  void collectDebugLines(const Engine& engine);

  std::unique_ptr<RenderBackend> backend_;
  UiEventSystem uiEvents_;
  EnabledList<Renderer> renderers_;
  EnabledList<Camera> cameras_;
  EnabledList<Canvas> canvases_;
  FrameBuilder builder_;
  FrameRecord frame_;
  Engine* engine_ = nullptr;  // of the last render
  bool recordAsked_ = false;
  bool sceneRecorded_ = false;  // whether frame_ holds the last frame's cameras and canvases
  // Where each pointer's press began (y down), for immediate-mode buttons.
  std::map<int, glm::vec2> guiPresses_;
  std::vector<GuiRelease> guiReleases_;
  struct TimedLine {
    DebugLine line;
    double until;  // scaled time
  };
  std::vector<TimedLine> debugLines_;
};

}  // namespace gm
