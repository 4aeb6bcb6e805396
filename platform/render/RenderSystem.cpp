/*
 * Drives one frame in two steps. beginFrame turns touches and the mouse into GUI presses and
 * releases, which render's GUI pass then reads, so it has to run first. render builds the scene
 * part of the shared record or empties it, adds GUI items and debug lines, and hands the whole to
 * the backend. When the scene part was skipped, lastFrame builds it on demand.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/HeadlessRenderBackend.h"
#include "platform/render/ui/PointerEvent.h"
#include "platform/services/Screen.h"

namespace gm {
namespace {
// Pointer positions come in with y up, while the GUI works with y down: 1000 on a screen 1080 high
// becomes 80.
glm::vec2 yDown(glm::vec2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }
}  // namespace

RenderSystem::RenderSystem() : backend_(std::make_unique<HeadlessRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::find() {
  return Engine::hasCurrent() ? Engine::current().findSystem<RenderSystem>() : nullptr;
}

void RenderSystem::beginFrame(Engine& engine) {
  uiEvents_.process(engine);
  trackGuiPointers(engine);
}

void RenderSystem::render(Engine& engine) {
  engine_ = &engine;
  frame_.textStore.reset();
  frame_.gui.clear();
  sceneRecorded_ = recordAsked_ || backend_->drawsScene();
  if (sceneRecorded_) {
    builder_.build(engine, *this, frame_);
  } else {
    frame_.frame = engine.time().frameCount;
    frame_.screenWidth = Screen::width();
    frame_.screenHeight = Screen::height();
    frame_.cameras.clear();
    frame_.ui.clear();
    frame_.uiUnderGuiCount = 0;
  }
  runGuiPass(engine);
  collectDebugLines(engine);
  backend_->beginFrame(frame_.screenWidth, frame_.screenHeight);
  backend_->draw(frame_);
  backend_->endFrame();
}

const FrameRecord& RenderSystem::lastFrame() {
  recordAsked_ = true;
  // Asking once switches recording on for later frames too; the current one is filled in late,
  // beside its GUI items and texts.
  if (!sceneRecorded_ && engine_ != nullptr) {
    builder_.build(*engine_, *this, frame_);
    sceneRecorded_ = true;
  }
  return frame_;
}

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<HeadlessRenderBackend>();
}

void RenderSystem::addDebugLine(const DebugLine& line, float seconds) {
  const double now = Engine::hasCurrent() ? Engine::current().time().scaledTime : 0.0;
  debugLines_.push_back({line, now + std::max(0.0f, seconds)});
}

void RenderSystem::collectDebugLines(const Engine& engine) {
  frame_.lines.clear();
  // Lines are copied out before expired ones are dropped, so a line added with 0 seconds, whose
  // until equals now, still shows once.
  for (const TimedLine& timed : debugLines_) frame_.lines.push_back(timed.line);
  const double now = engine.time().scaledTime;
  std::erase_if(debugLines_, [now](const TimedLine& timed) { return timed.until <= now; });
}

FrameRecord RenderSystem::buildFrame(Engine& engine) {
  FrameRecord frame;
  // A builder and record of its own leave frame_ untouched; without a rendering system the record
  // stays empty.
  if (RenderSystem* render = engine.findSystem<RenderSystem>()) FrameBuilder().build(engine, *render, frame);
  return frame;
}

void RenderSystem::trackGuiPointers(Engine& engine) {
  guiReleases_.clear();
  const InputState& input = engine.input();
  for (const Touch& touch : input.touches()) {
    const glm::vec2 at = yDown(touch.position);
    if (touch.phase == TouchPhase::Began) guiPresses_[touch.fingerId] = at;
    if (touch.phase == TouchPhase::Ended) {
      const auto pressed = guiPresses_.find(touch.fingerId);
      // A release with no known press counts as pressed where it was let go.
      guiReleases_.push_back({pressed != guiPresses_.end() ? pressed->second : at, at});
    }
    // A cancelled touch forgets its press and yields no release.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) guiPresses_.erase(touch.fingerId);
  }
  const glm::vec2 mouse = yDown(input.mousePosition());
  // Down is read before up, so a click within one frame pairs with its own press.
  if (input.mouseButtonDown(0)) guiPresses_[PointerEvent::kMousePointer] = mouse;
  if (input.mouseButtonUp(0)) {
    const auto pressed = guiPresses_.find(PointerEvent::kMousePointer);
    guiReleases_.push_back({pressed != guiPresses_.end() ? pressed->second : mouse, mouse});
    guiPresses_.erase(PointerEvent::kMousePointer);
  }
}

void RenderSystem::runGuiPass(Engine& engine) {
  Gui gui(frame_, guiReleases_);
  engine.forEachGuiBehaviour([&gui](Behaviour& behaviour) {
    if (!behaviour.isActiveAndEnabled()) return;
    gui.beginBehaviour(behaviour.name());
    behaviour.onGui(gui);
  });
  // Highest depth first, so the lowest depth is drawn last, on top; call order
  // breaks ties, so no stable sort (and its buffer) is needed.
  std::sort(frame_.gui.begin(), frame_.gui.end(), [](const GuiItem& a, const GuiItem& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.sequence < b.sequence;
  });
}

}  // namespace gm
