#include <array>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "rampage/PathWay.h"
#include "rampage/Way_Points.h"
#include "scenes/rampage/GamePlaySceneParts.h"
#include "scenes/rampage/RampageModels.h"

namespace {

struct AnimalPlan {
  const char* name;           // the object name the game's tables and the model kinds know it by
  const char* parentTag;      // decides its points
  glm::vec2 home;             // x, z of its path's centre
  float pathHalfSide = 2.5f;  // it trots a small square around its home
};

// One of every kind, spread around the gorilla's start; the lion stands straight ahead.
// Then more of the kinds some career levels ask several of (three zebras, two
// of lions, cheetahs, panthers, elephants, deer, wolves and bears).
const std::array<AnimalPlan, 19> kAnimals{{
    {"LION", "lion", {0.0f, 20.0f}, 0.6f},
    {"Wolf", "wolf", {-14.0f, 36.0f}},
    {"BEAR", "beer", {16.0f, 40.0f}},
    {"HIPPOPOTAMUS", "hipo", {32.0f, 4.0f}},
    {"ZEBRA", "zebra", {-30.0f, -18.0f}},
    {"Deer new2", "deer", {34.0f, 28.0f}},
    {"cheetahh", "cheetah", {-34.0f, 42.0f}},
    {"panther", "panther", {22.0f, -30.0f}},
    {"ELEPHANT", "elephent", {-22.0f, -40.0f}},
    {"Gorilla2", "gorila", {2.0f, -36.0f}},
    {"LION", "lion", {8.0f, 52.0f}},
    {"Deer new2", "deer", {24.0f, 16.0f}},
    {"ZEBRA", "zebra", {-14.0f, -22.0f}},
    {"ZEBRA", "zebra", {-42.0f, -8.0f}},
    {"cheetahh", "cheetah", {-46.0f, 30.0f}},
    {"panther", "panther", {34.0f, -14.0f}},
    {"ELEPHANT", "elephent", {-4.0f, -52.0f}},
    {"Wolf", "wolf", {-24.0f, 52.0f}},
    {"BEAR", "beer", {32.0f, 44.0f}},
}};

PathWay& buildPath(gm::Scene& scene, const AnimalPlan& plan) {
  gm::SceneObject& pathObject = scene.createObject(std::string(plan.name) + " Path");
  pathObject.transform().setPosition(glm::vec3(plan.home.x, 0.0f, plan.home.y));
  const std::array<glm::vec2, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    gm::SceneObject& node = scene.createObject("Node" + std::to_string(i), &pathObject.transform());
    node.transform().setLocalPosition(
        glm::vec3(corners[i].x * plan.pathHalfSide, 0.0f, corners[i].y * plan.pathHalfSide));
  }
  return pathObject.addComponent<PathWay>([](PathWay& path) { path.isCircular = true; });
}

void buildAnimal(gm::Scene& scene, const AnimalPlan& plan) {
  PathWay& path = buildPath(scene, plan);
  gm::SceneObject& group = scene.createObject(std::string(plan.name) + " Group");
  group.setTag(plan.parentTag);
  gm::SceneObject& animal = scene.createObject(plan.name, &group.transform());
  animal.setTag("Enemy");
  animal.setLayer(gm::Layers::layerFromName("ShipsLayer"));
  animal.transform().setPosition(glm::vec3(plan.home.x - plan.pathHalfSide, 0.0f, plan.home.y - plan.pathHalfSide));
  RampageModels::dressAnimal(animal);
  RampageModels::addBodyBox(animal);  // round the model as it stands
  gm::SceneObject* firstNode =
      path.transform().child(1) != nullptr ? &path.transform().child(1)->sceneObject() : nullptr;
  animal.addComponent<Way_Points>([&](Way_Points& follower) {
    follower.path = path;
    follower.objectToMoveTowards = firstNode;
    follower.currentNodeIndex = 1;
    follower.speed = 3.0f;
    follower.turnSpeed = 4.0f;
  });
}

}  // namespace

void buildGamePlayAnimals(gm::Scene& scene) {
  for (const AnimalPlan& plan : kAnimals) buildAnimal(scene, plan);
}
