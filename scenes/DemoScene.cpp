#include "scenes/DemoScene.h"

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/Waits.h"

namespace {

// Turns its object and reports once a second what it has done.
class DemoSpinner : public gm::Behaviour {
 public:
  float degreesPerSecond = 90.0f;

  void onFirstFrame() override { startTask(report()); }
  void onFrame() override { transform().rotate(glm::vec3(0, 1, 0), degreesPerSecond * gm::Time::deltaTime()); }

 private:
  gm::ResumableTask report() {
    for (;;) {
      co_await gm::waitSeconds(1.0f);
      gm::Log::debug("Demo: " + std::to_string(gm::Time::frameCount()) + " frames, yaw " +
                     std::to_string(static_cast<int>(transform().eulerAngles().y)));
    }
  }
};

}  // namespace

void buildDemoScene(gm::Scene& scene) {
  gm::SceneObject& spinner = scene.createObject("Spinner");
  spinner.addComponent<DemoSpinner>();
}
