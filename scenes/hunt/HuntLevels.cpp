/*
 * Keeps the fixed table of hunt levels and turns it into the data the level controller plays from.
 * The table is made once and shared, while the start point objects belong to a scene, so the
 * conversion has to run anew for every scene that is built.
 */
#include "scenes/hunt/HuntLevels.h"

#include <memory>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace {

using Kelvo::AnimalTypes;
using Kelvo::RequireAnimals;

RequireAnimals line(AnimalTypes type, int kills) { return RequireAnimals{type, kills, 0}; }

std::vector<HuntLevels::Plan> makePlans() {
  using A = AnimalTypes;
  // The start points sit 0.1 above the ground's top face at y 0.
  const glm::vec3 south(0.0f, 0.1f, 0.0f);
  const glm::vec3 west(-12.0f, 0.1f, 4.0f);
  const glm::vec3 east(12.0f, 0.1f, 4.0f);
  const glm::vec3 north(0.0f, 0.1f, 36.0f);
  // No line may ask for more than HuntHerd holds. The last level already takes all 8 deer, 6
  // zebras and 6 wolves, so lowering one of those counts means changing this table too.
  return {
      {120, south, 0.0f, {line(A::Deer, 3)}},
      {150, south, 0.0f, {line(A::Deer, 4), line(A::Zebra, 2)}},
      {150, west, -30.0f, {line(A::Zebra, 3), line(A::Wolf, 2)}},
      {180, east, 20.0f, {line(A::Deer, 5), line(A::Wolf, 3)}},
      {180, south, -10.0f, {line(A::Panther, 2), line(A::Deer, 3)}},
      {200, west, 30.0f, {line(A::Wolf, 4), line(A::Zebra, 3)}},
      {200, north, 0.0f, {line(A::Cheetah, 2), line(A::Panther, 2)}},
      {220, north, 90.0f, {line(A::Bear, 2), line(A::Wolf, 3)}},
      {240, south, 0.0f, {line(A::Deer, 6), line(A::Zebra, 4)}},
      {240, west, -90.0f, {line(A::Hippo, 2), line(A::Zebra, 4)}},
      {260, north, 0.0f, {line(A::Bear, 3), line(A::Cheetah, 3)}},
      {280, south, 180.0f, {line(A::Elephant, 2), line(A::Hippo, 2)}},
      {300, north, -45.0f, {line(A::Wolf, 5), line(A::Panther, 3), line(A::Cheetah, 3)}},
      {330, east, 0.0f, {line(A::Bear, 3), line(A::Elephant, 2), line(A::Deer, 6)}},
      {420, south, 0.0f, {line(A::Deer, 8), line(A::Zebra, 6), line(A::Wolf, 6)}},
  };
}

}  // namespace

const std::vector<HuntLevels::Plan>& HuntLevels::plans() {
  static const std::vector<Plan> table = makePlans();
  return table;
}

std::vector<Kelvo::LevelData> HuntLevels::build(gm::Scene& scene) {
  gm::SceneObject& starts = scene.createObject("Start Points");
  std::vector<Kelvo::LevelData> levels;
  int number = 1;
  for (const Plan& plan : plans()) {
    gm::SceneObject& start = scene.createObject("Start " + std::to_string(number++), &starts.transform());
    start.transform().setPosition(plan.start);
    // The yaw turns about the y axis, so 0 faces +z and 90 faces +x.
    start.transform().setRotation(glm::angleAxis(glm::radians(plan.startYaw), glm::vec3(0.0f, 1.0f, 0.0f)));
    Kelvo::LevelData level;
    level.startPoint = start;
    level.secsRequireToCompleteLevel = plan.seconds;
    // Each level gets its own copy of the lines, so changes made during play never reach the
    // shared table.
    level.animalsRequire = std::make_shared<std::vector<Kelvo::RequireAnimals>>(plan.lines);
    levels.push_back(std::move(level));
  }
  return levels;
}
