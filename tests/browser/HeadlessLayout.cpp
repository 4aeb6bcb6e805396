/*
 * Runs a game scene inside the test process and tells where its things lie on screen, so that a
 * browser test can aim at them. The constructor sets up screen, platform, preferences and adverts
 * before it builds the engine, loads the scene and runs the frames asked for. Those settings are
 * shared by the whole process, and the destructor resets screen, platform and adverts, so two
 * layouts should not be alive at once. Queries look objects up by name on each call and turn y
 * over into page coordinates.
 */
#include "tests/browser/HeadlessLayout.h"

#include <stdexcept>

#include <glm/common.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input_state/InputEvent.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ads/LocalAdService.h"
#include "platform/render/ui/UiGraphic.h"
#include "platform/services/AdService.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"
#include "scenes/GameScenes.h"

namespace gm::test {

namespace {

constexpr int kFramesPerSecond = 60;

// A missing object and a missing component both throw, so callers can use the reference without a
// check.
template <class T>
T& componentOf(Engine& engine, const std::string& name) {
  SceneObject* object = engine.find(name);
  T* component = object == nullptr ? nullptr : object->getComponent<T>();
  if (component == nullptr) throw std::runtime_error("the headless scene has no " + name + " of the kind asked for");
  return *component;
}

}  // namespace

HeadlessLayout::HeadlessLayout(const std::string& game, const std::string& scene, glm::ivec2 size, int frames)
    : size_(size) {
  Screen::reset();
  Screen::setResolution(size.x, size.y);
  // The browser build runs as a phone: touch input, the phone's layout.
  Application::setPlatform(RuntimePlatform::Phone);
  PreferenceStore::openInMemory();
  auto ads = std::make_shared<LocalAdService>();
  ads->setShowStandIns(true);
  ads->setRewardedVideoSeconds(4.0f);
  AdService::install(ads);
  engine_ = std::make_unique<Engine>(EngineConfig{});
  registerGameScenes(engine_->scenes());
  engine_->scenes().setGame(game);
  if (!engine_->scenes().loadNow(scene)) throw std::runtime_error("no scene " + scene + " in game " + game);
  engine_->runFrames(frames);
}

HeadlessLayout::~HeadlessLayout() {
  // The engine goes first, while the settings it ran with are still in place.
  engine_.reset();
  AdService::switchOff();
  Application::setPlatform(RuntimePlatform::Desktop);
  Screen::reset();
}

ScreenPlace HeadlessLayout::uiElement(const std::string& name) const {
  const UiGraphic& graphic = componentOf<UiGraphic>(*engine_, name);
  const Rect r = graphic.screenRect();
  const float height = static_cast<float>(size_.y);
  // The rect has y up from the bottom edge, so its top becomes the smaller y. At height 720, a
  // rect with y 20 and height 50 covers 650 to 700 here.
  return {{r.x, height - (r.y + r.height)}, {r.x + r.width, height - r.y}, graphic.color};
}

ScreenPlace HeadlessLayout::hudSprite(const std::string& name, const std::string& camera) const {
  const Camera& hud = componentOf<Camera>(*engine_, camera);
  const SpriteRenderer& sprite = componentOf<SpriteRenderer>(*engine_, name);
  const Bounds b = sprite.bounds();
  const glm::vec2 a(hud.worldToScreenPoint(b.min()));
  const glm::vec2 c(hud.worldToScreenPoint(b.max()));
  // Projection may swap which corner is lower or further left, so the two are sorted again per
  // axis.
  const glm::vec2 low = glm::min(a, c);
  const glm::vec2 high = glm::max(a, c);
  const float height = static_cast<float>(size_.y);
  return {{low.x, height - high.y}, {high.x, height - low.y}, Color::white()};
}

Color HeadlessLayout::cameraBackground(const std::string& camera) const {
  return componentOf<Camera>(*engine_, camera).backgroundColor;
}

}  // namespace gm::test

namespace gm::test {

SceneObject* HeadlessLayout::findAny(const std::string& name) const {
  for (const auto& object : engine_->objects()) {
    if (!object->isDestroyed() && object->name() == name) return object.get();
  }
  return nullptr;
}

// Unlike the lookups that return a place, a name that is not found gives false here and does not
// throw.
bool HeadlessLayout::shown(const std::string& name) const {
  const SceneObject* object = findAny(name);
  return object != nullptr && object->activeInHierarchy();
}

std::string HeadlessLayout::sceneName() const { return engine_->scenes().activeScene().name(); }

void HeadlessLayout::tap(const std::string& name, float thenSeconds) {
  // Input positions have y up like the rect, so the centre comes straight from it and not from
  // uiElement(), which turns y over.
  const Rect r = componentOf<UiGraphic>(*engine_, name).screenRect();
  const glm::vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  for (const InputEvent::Kind kind : {InputEvent::Kind::FingerDown, InputEvent::Kind::FingerUp}) {
    // Both events carry the same finger id, and the step after each puts press and release in
    // separate frames.
    engine_->input().push(InputEvent{.kind = kind, .fingerId = 4, .position = centre});
    engine_->step();
  }
  runSeconds(thenSeconds);
}

void HeadlessLayout::runSeconds(float seconds) {
  // Adding 0.5 rounds to the nearest frame: 0.33 seconds is 19.8 frames and runs 20, where plain
  // truncation would run 19.
  engine_->runFrames(static_cast<int>(seconds * kFramesPerSecond + 0.5f));
}

}  // namespace gm::test
