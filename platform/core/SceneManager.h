#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace gm {

class Engine;

using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous scene load; the old scene keeps running meanwhile.
class AsyncSceneLoad {
 public:
  float progress() const { return progress_; }  // 0..1
  bool isDone() const { return done_; }

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
};

// Per-game build lists of scenes built in code. Loads take effect at the end
// of the frame that asks for them.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(&engine) {}

  // Adds a scene to a game's build list at the next position (0 first).
  void registerScene(const std::string& game, const std::string& name, SceneBuilder build);
  void setGame(const std::string& game);
  const std::string& game() const { return game_; }
  [[nodiscard]] std::vector<std::string> sceneNames() const;
  [[nodiscard]] bool hasScene(const std::string& name) const;
  [[nodiscard]] int buildIndexOf(const std::string& name) const;

  void loadScene(const std::string& name);
  void loadScene(int buildIndex);
  std::shared_ptr<AsyncSceneLoad> loadSceneAsync(const std::string& name);
  std::shared_ptr<AsyncSceneLoad> loadSceneAsync(int buildIndex);
  // Replaces the current scene at once; for start-up and tests, never inside a frame.
  [[nodiscard]] bool loadNow(const std::string& name);

  Scene& activeScene() { return *active_; }
  [[nodiscard]] bool hasActiveScene() const { return active_ != nullptr; }
  [[nodiscard]] bool loadPending() const { return pending_.has_value(); }
  // Scenes built so far: changes with every scene load, a reload included.
  [[nodiscard]] int loadCount() const { return loads_; }

  // Engine hook at the end of the frame.
  void applyPendingLoad();
  // Runs with the scene's name before every scene is built: the games set
  // process-wide state that each scene starts from.
  void setBeforeBuild(std::function<void(const std::string& name)> hook) { beforeBuild_ = std::move(hook); }

 private:
  struct Entry {
    std::string name;
    SceneBuilder build;
  };
  struct PendingLoad {
    int buildIndex;
    std::shared_ptr<AsyncSceneLoad> async;
    int framesLeft;
  };
  const std::vector<Entry>* buildList() const;
  std::optional<int> resolve(const std::string& name) const;
  void request(int buildIndex, std::shared_ptr<AsyncSceneLoad> async);
  void build(int buildIndex);

  Engine* engine_;
  std::map<std::string, std::vector<Entry>> games_;
  std::string game_;
  std::unique_ptr<Scene> active_;
  std::optional<PendingLoad> pending_;
  std::function<void(const std::string& name)> beforeBuild_;
  int loads_ = 0;
};

}  // namespace gm
