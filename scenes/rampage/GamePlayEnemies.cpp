/*
 * Populates the rampage level with its enemies and wires them to the gorilla. Hidden blood and
 * bullet templates come first, then the marks on the gorilla that enemies sense or aim at, then
 * hunters with their escape paths, then soldiers. The order matters: soldiers look up the aim
 * point by name, so it has to exist before they are built. The gorilla and both cameras are read
 * from the shared scene parts, so those must already be filled in when the build starts.
 */
#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "rampage/PathWay.h"
#include "rampage/Way_Points.h"
#include "rampage_levels/HunterScript.h"
#include "rampage_levels/Soldier_Fire.h"
#include "scenes/rampage/GamePlaySceneParts.h"
#include "scenes/rampage/RampageModels.h"
#include "scenes/rampage/RampageSounds.h"

using namespace rampage;

namespace {

// A hunter's post and the way it runs off after a kill, outward.
struct HunterPlan {
  // Both points are ground coordinates: the vec2's y becomes world z, and height is set to 0 when
  // objects are placed.
  glm::vec2 post;
  glm::vec2 runTo;
};
// Away from the animals' paths, so a chase does not end beside a hunter by chance.
const std::array<HunterPlan, 3> kHunters{{
    {{-44.0f, 14.0f}, {-56.0f, 30.0f}},
    {{48.0f, 2.0f}, {58.0f, -14.0f}},
    {{14.0f, -50.0f}, {30.0f, -58.0f}},
}};
// Ground coordinates as in the hunter plans, x and then world z.
const std::array<glm::vec2, 2> kSoldierPosts{{{-30.0f, 28.0f}, {44.0f, -28.0f}}};

// The position is local to the parent and the size is applied as local scale, so both follow
// whatever scale the parent has. The configure callback captures the arguments by reference, so it
// relies on addComponent running it before returning.
gm::SceneObject& ball(gm::Scene& scene, const std::string& name, gm::Transform* parent, glm::vec3 at, glm::vec3 size,
                      gm::Color color) {
  gm::SceneObject& object = scene.createObject(name, parent);
  object.transform().setLocalPosition(at);
  object.transform().setLocalScale(size);
  object.addComponent<gm::MeshRenderer>([&](gm::MeshRenderer& renderer) {
    renderer.mesh = gm::PrimitiveMesh::Sphere;
    renderer.color = color;
  });
  return object;
}

// Templates sit under a hidden holder: their copies are placed in the open and show.
struct Templates {
  gm::Ref<gm::SceneObject> blood;
  gm::Ref<gm::SceneObject> bullet;
};

// The returned struct only refers to the two objects; the scene holds them under the holder.
// Hunters are handed the blood and soldiers the bullet.
Templates buildTemplates(gm::Scene& scene) {
  gm::SceneObject& holder = scene.createObject("Templates");
  holder.setActive(false);
  gm::SceneObject& blood = scene.createObject("Blood", &holder.transform());
  const gm::Color red(0.6f, 0.02f, 0.02f);
  // A sphere squashed to a scale of 0.08 in height makes the flat pool, set 0.05 up so that it
  // does not sink into the ground at y = 0.
  ball(scene, "Splash", &blood.transform(), glm::vec3(0.0f, 0.05f, 0.0f), glm::vec3(2.2f, 0.08f, 1.8f), red);
  ball(scene, "Drop", &blood.transform(), glm::vec3(0.6f, 0.5f, 0.3f), glm::vec3(0.35f), red);
  ball(scene, "Drop", &blood.transform(), glm::vec3(-0.5f, 0.8f, -0.2f), glm::vec3(0.25f), red);
  gm::SceneObject& bullet =
      ball(scene, "Bullet", &holder.transform(), glm::vec3(0.0f), glm::vec3(0.12f), gm::Color(1.0f, 0.85f, 0.3f));
  bullet.getComponent<gm::MeshRenderer>()->setEnabled(false);  // the shot shows it
  return {blood, bullet};
}

// What the hunters sense and where the soldiers aim: a small trigger above the
// gorilla's head on the hunters' layer (no ray of the gorilla's own passes it),
// and a point at its chest. Its model is tagged "Goat", as soldiers know the player.
void buildGorillaMarks(gm::Scene& scene, const GamePlaySceneParts& parts) {
  parts.gorillaModel->setTag("Goat");  // a soldier it runs into turns to the close-up
  gm::SceneObject& sense = scene.createObject("HunterSense", &parts.gorillaRoot->transform());
  sense.setLayer(gm::Layers::layerFromName("ShipsLayer_Hunter"));
  sense.addComponent<gm::SphereCollider>([](gm::SphereCollider& sphere) {
    sphere.setIsTrigger(true);
    // With radius 0.2 the sphere spans heights 2.6 to 3.0 above the root, clear of the mover's
    // capsule, which ends at 2.0.
    sphere.setCenter(glm::vec3(0.0f, 2.8f, 0.0f));
    sphere.setRadius(0.2f);
  });
  // buildSoldier finds this child by the name "BulletTarget", so the two spellings must stay
  // equal. As a child of the model, it moves and turns with the gorilla.
  gm::SceneObject& target = scene.createObject("BulletTarget", &parts.gorillaModel->transform());
  target.transform().setLocalPosition(glm::vec3(0.0f, 1.3f, 0.4f));
}

// Lays three stops on the straight line from the post to the run-off point. They must be created
// in running order, because buildHunter takes child 0 as the first stop.
PathWay& buildRunOffPath(gm::Scene& scene, const HunterPlan& plan, int index) {
  gm::SceneObject& path = scene.createObject("Hunter Path " + std::to_string(index));
  const glm::vec3 from(plan.post.x, 0.0f, plan.post.y), to(plan.runTo.x, 0.0f, plan.runTo.y);
  for (int i = 0; i < 3; ++i) {
    gm::SceneObject& node = scene.createObject("Node" + std::to_string(i), &path.transform());
    // The fractions are 0.35, 0.675 and 1.0, so the last stop is runTo itself. For the first
    // hunter, from (-44, 14) to (-56, 30), the stops are (-48.2, 19.6), (-52.1, 24.8) and (-56,
    // 30).
    node.transform().setPosition(from + (to - from) * (0.35f + 0.325f * static_cast<float>(i)));
  }
  return path.addComponent<PathWay>();
}

// The path is built first because the follower needs both the path and its first stop. The path is
// a separate scene object, not a child of the hunter, so its stops stay put while the hunter runs
// along them.
void buildHunter(gm::Scene& scene, const GamePlaySceneParts& parts, const Templates& templates, const HunterPlan& plan,
                 int index) {
  PathWay& path = buildRunOffPath(scene, plan, index);
  gm::SceneObject& group = scene.createObject("Hunter Group " + std::to_string(index));
  group.setTag("hunter_parent");
  gm::SceneObject& hunter = scene.createObject("Hunter", &group.transform());
  hunter.setTag("hunt");
  hunter.transform().setPosition(glm::vec3(plan.post.x, 0.0f, plan.post.y));
  // Faces the middle of the field, where the gorilla starts. Both points are at height 0, so the
  // hunter stays upright.
  hunter.transform().lookAt(glm::vec3(0.0f));
  RampageModels::dressHunter(hunter);
  RampageModels::addBodyBox(hunter);
  gm::SceneObject* firstNode = &path.transform().child(0)->sceneObject();
  hunter.addComponent<Way_Points>([&](Way_Points& follower) {
    follower.path = path;
    follower.objectToMoveTowards = firstNode;
    follower.speed = 4.0f;
    follower.turnSpeed = 5.0f;
    follower.setEnabled(false);  // standing until it has killed
  });
  hunter.addComponent<HunterScript>([&](HunterScript& script) {
    script.Gorrila_Object = parts.gorillaModel;
    script.Cam2 = parts.closeUpCamera;
    script.CamMain = parts.mainCamera;
    script.Blood = templates.blood;
  });
}

// Must run after buildGorillaMarks, or the search for the aim point finds nothing and the soldier
// is given a null target.
void buildSoldier(gm::Scene& scene, const GamePlaySceneParts& parts, const Templates& templates, glm::vec2 post,
                  int index) {
  gm::SceneObject& soldier = scene.createObject("Soldier");
  soldier.transform().setPosition(glm::vec3(post.x, 0.0f, post.y));
  soldier.transform().lookAt(glm::vec3(0.0f));
  RampageModels::dressSoldier(soldier);
  RampageModels::addBodyBox(soldier);
  gm::SceneObject& muzzle = scene.createObject("Muzzle " + std::to_string(index), &soldier.transform());
  // The local height of 1.3 equals that of the BulletTarget on the gorilla, so on flat ground a
  // shot travels almost level.
  muzzle.transform().setLocalPosition(glm::vec3(0.3f, 1.3f, 0.9f));
  soldier.addComponent<gm::AudioSource>([](gm::AudioSource& source) {
    source.playOnAwake = false;
    source.clip = RampageSounds::clip("shotSound", "hit", 2.2f);
  });
  gm::SceneObject* target = parts.gorillaModel->transform().find("BulletTarget") != nullptr
                                ? &parts.gorillaModel->transform().find("BulletTarget")->sceneObject()
                                : nullptr;
  // Two of the fields take the same model object, while player takes the root that carries the
  // character controller. Here cam1 is the main camera and cam2 the close-up.
  soldier.addComponent<Soldier_Fire>([&](Soldier_Fire& fire) {
    fire.Wolf_ = parts.gorillaModel;
    fire.player = parts.gorillaRoot;
    fire.wolf_mesh = parts.gorillaModel;
    fire.cube = muzzle;
    fire.actual_Bulet = templates.bullet;
    fire.bulet_move_to = target;
    fire.cam1 = parts.mainCamera;
    fire.cam2 = parts.closeUpCamera;
  });
}

}  // namespace

void buildGamePlayEnemies(gm::Scene& scene, const GamePlaySceneParts& parts) {
  const Templates templates = buildTemplates(scene);
  buildGorillaMarks(scene, parts);
  for (std::size_t i = 0; i < kHunters.size(); ++i)
    buildHunter(scene, parts, templates, kHunters[i], static_cast<int>(i) + 1);
  for (std::size_t i = 0; i < kSoldierPosts.size(); ++i) {
    // Numbering starts at 1, so the two muzzles are named "Muzzle 1" and "Muzzle 2".
    buildSoldier(scene, parts, templates, kSoldierPosts[i], static_cast<int>(i) + 1);
  }
}
