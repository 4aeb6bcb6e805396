#pragma once
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/SdlInputSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/WindowLoop.h"
#include "scenes/GameScenes.h"

// The rampage "GamePlay" scene in a real 1280 x 720 window on the display
// that is set: GL drawing, SDL input and the window's loop at 1/60 s a
// frame, saved values in memory. error() says what failed when it is not ok.
class WindowedGamePlay {
 public:
  WindowedGamePlay() {
    gm::WindowConfig config;
    config.width = 1280;
    config.height = 720;
    window_ = gm::SdlWindow::open(config, error_);
    auto backend = window_ ? gm::GlRenderBackend::create(error_) : nullptr;
    if (!backend) return;
    backend->setDrawableSize(window_->drawableSize());
    gm::Screen::setResolution(window_->drawableSize().x, window_->drawableSize().y);
    gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
    gm::PreferenceStore::openInMemory();
    engine_ = std::make_unique<gm::Engine>(gm::EngineConfig{.headless = false});
    engine_->system<gm::RenderSystem>().setBackend(std::move(backend));
    registerGameScenes(engine_->scenes());
    engine_->scenes().setGame("rampage");
    if (!engine_->scenes().loadNow("GamePlay")) {
      error_ = "the GamePlay scene was not built";
      return;
    }
    input_ = std::make_shared<gm::SdlInputSource>();
    engine_->input().addSource(input_);
    loop_ = std::make_unique<gm::WindowLoop>(*engine_, *window_, input_, gm::WindowLoop::Hooks{});
    loop_->useFixedDelta(1.0f / 60.0f);
  }
  ~WindowedGamePlay() {
    if (!engine_) return;
    engine_->system<gm::RenderSystem>().setBackend(nullptr);  // GL objects go while the context lives
    engine_->input().clearSources();
  }
  WindowedGamePlay(const WindowedGamePlay&) = delete;
  WindowedGamePlay& operator=(const WindowedGamePlay&) = delete;

  bool ok() const { return loop_ != nullptr; }
  const std::string& error() const { return error_; }
  gm::Engine& engine() { return *engine_; }
  gm::WindowLoop& loop() { return *loop_; }
  gm::SdlWindow& window() { return *window_; }

 private:
  std::string error_;
  std::unique_ptr<gm::SdlWindow> window_;
  std::unique_ptr<gm::Engine> engine_;
  std::shared_ptr<gm::SdlInputSource> input_;
  std::unique_ptr<gm::WindowLoop> loop_;
};
