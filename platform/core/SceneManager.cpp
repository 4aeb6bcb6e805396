/*
 * Turns a request for a scene, by name or build position, into a single pending load that
 * applyPendingLoad carries out later, so the old scene can finish its frame. Requests are checked
 * against the current game's list before they are stored, and build then uses the position
 * unchecked. Because build looks the list up again, setGame must come before a request and the
 * game must stay the same until the load is applied. loadNow skips the wait but ends in the same
 * build.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace gm {

void SceneManager::registerScene(const std::string& game, const std::string& name, SceneBuilder build) {
  games_[game].push_back(Entry{name, std::move(build)});
}

void SceneManager::setGame(const std::string& game) { game_ = game; }

const std::vector<SceneManager::Entry>* SceneManager::buildList() const {
  const auto it = games_.find(game_);
  return it == games_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneManager::sceneNames() const {
  std::vector<std::string> names;
  if (const auto* list = buildList()) {
    for (const Entry& e : *list) names.push_back(e.name);
  }
  return names;
}

// The first entry with the name wins: with A, B, A registered, A resolves to 0 and the last entry
// can be reached only by position.
std::optional<int> SceneManager::resolve(const std::string& name) const {
  const auto* list = buildList();
  if (list == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

bool SceneManager::hasScene(const std::string& name) const { return resolve(name).has_value(); }

int SceneManager::buildIndexOf(const std::string& name) const { return resolve(name).value_or(-1); }

void SceneManager::loadScene(const std::string& name) {
  const auto index = resolve(name);
  if (!index) {
    Log::error("Scene \"" + name + "\" is not in the build list of game \"" + game_ + "\"");
    return;
  }
  request(*index, nullptr);
}

void SceneManager::loadScene(int buildIndex) {
  const auto* list = buildList();
  if (list == nullptr || buildIndex < 0 || buildIndex >= static_cast<int>(list->size())) {
    Log::error("No scene at build position " + std::to_string(buildIndex) + " of game \"" + game_ + "\"");
    return;
  }
  request(buildIndex, nullptr);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
  // The handle is returned even when the scene is unknown. It then stays at progress 0 and not
  // done, so a caller must not wait on it without a limit.
  auto async = std::make_shared<AsyncSceneLoad>();
  const auto index = resolve(name);
  if (!index) {
    Log::error("Scene \"" + name + "\" is not in the build list of game \"" + game_ + "\"");
    return async;
  }
  request(*index, async);
  return async;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadSceneAsync(int buildIndex) {
  auto async = std::make_shared<AsyncSceneLoad>();
  const auto* list = buildList();
  if (list == nullptr || buildIndex < 0 || buildIndex >= static_cast<int>(list->size())) {
    Log::error("No scene at build position " + std::to_string(buildIndex) + " of game \"" + game_ + "\"");
    return async;
  }
  request(buildIndex, async);
  return async;
}

void SceneManager::request(int buildIndex, std::shared_ptr<AsyncSceneLoad> async) {
  // An asynchronous load reports progress over a few frames before the switch.
  constexpr int kAsyncFrames = 3;
  // A newer request replaces a waiting one, whose handle then never becomes done.
  pending_ = PendingLoad{buildIndex, std::move(async), 0};
  if (pending_->async) pending_->framesLeft = kAsyncFrames;
}

void SceneManager::applyPendingLoad() {
  if (!pending_) return;
  if (pending_->framesLeft > 0) {
    --pending_->framesLeft;
    // Three calls report 0.3, 0.6 and 0.9, and the fourth builds. The divisor must match
    // kAsyncFrames.
    pending_->async->progress_ = 0.9f * (1.0f - static_cast<float>(pending_->framesLeft) / 3.0f);
    return;
  }
  // The slot is emptied before building, so a load requested by the builder itself is kept for the
  // next call.
  const PendingLoad load = std::move(*pending_);
  pending_.reset();
  build(load.buildIndex);
  if (load.async) {
    load.async->progress_ = 1.0f;
    load.async->done_ = true;
  }
}

bool SceneManager::loadNow(const std::string& name) {
  const auto index = resolve(name);
  if (!index) {
    Log::error("Scene \"" + name + "\" is not in the build list of game \"" + game_ + "\"");
    return false;
  }
  // A load still waiting would otherwise replace this scene at the next applyPendingLoad.
  pending_.reset();
  build(*index);
  return true;
}

void SceneManager::build(int buildIndex) {
  // The entry is held by reference while its builder runs, so a builder must not register scenes
  // for the same game: a growing vector could move the entry.
  const Entry& entry = (*buildList())[static_cast<std::size_t>(buildIndex)];
  engine_->unloadSceneObjects();
  active_ = std::make_unique<Scene>(*engine_, entry.name, buildIndex);
  ++loads_;
  engine_->resetSceneClock();
  if (beforeBuild_) beforeBuild_(entry.name);
  engine_->beginBuild();
  entry.build(*active_);
  engine_->endBuild();
}

}  // namespace gm
