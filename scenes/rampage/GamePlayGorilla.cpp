/*
 * Builds the player: a root that moves, and under it the visible model, the score popup template
 * and two cameras. The root carries the character controller, while the model carries the box that
 * registers hits, the animation switcher and the dust, shadow and water effects. Because the
 * cameras hang from the root, they travel with the gorilla. The collision script is added once the
 * popup and cameras exist, since it needs all three. Finally the main objects are stored in the
 * shared scene parts, from which the enemy builder takes them.
 */
#include "assets/ModelBuilder.h"
#include "assets/organic/OrganicModels.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "rampage/Gorrila.h"
#include "rampage/GorrilaAnimationSwitcher.h"
#include "rampage/GorrilaCollisionScript.h"
#include "rampage/DustPuffs.h"
#include "rampage/GroundShadow.h"
#include "rampage/JumpCamera.h"
#include "rampage/WaterSplash.h"
#include "scenes/rampage/GamePlaySceneParts.h"
#include "scenes/rampage/RampageModels.h"

using namespace rampage;

namespace {

// The gorilla is on "Ignore Raycast": its own rays and the HUD's never stop at it.
constexpr int kGorillaLayer = gm::Layers::kIgnoreRaycast;

// The root has no mesh of its own; it carries the mover and a sound source, and what is parented
// to it follows.
gm::SceneObject& buildRoot(gm::Scene& scene) {
  gm::SceneObject& root = scene.createObject("Gorilla Player");
  root.setLayer(kGorillaLayer);
  // The ground's top is at y = 0, so the gorilla starts 0.05 above it and not inside it.
  root.transform().setPosition(glm::vec3(0.0f, 0.05f, 0.0f));
  root.addComponent<gm::CharacterController>([](gm::CharacterController& mover) {
    mover.setRadius(0.5f);
    mover.setHeight(2.0f);
    // A centre at half the height puts the capsule's bottom at the root's origin: 1.0 - 2.0 / 2 =
    // 0. Change height and centre together, or the gorilla floats or sinks.
    mover.setCenter(glm::vec3(0.0f, 1.0f, 0.0f));
  });
  root.addComponent<gm::AudioSource>([](gm::AudioSource& source) { source.playOnAwake = false; });
  return root;
}

// The model reaches a little further than the mover's capsule, so it touches
// what the capsule is stopped by.
gm::SceneObject& buildModel(gm::Scene& scene, gm::SceneObject& root) {
  gm::SceneObject& model = scene.createObject("Gorilla", &root.transform());
  model.setLayer(kGorillaLayer);
  RampageModels::dressGorilla(model);
  // The body is kinematic and has no gravity because the root's controller does the moving; a body
  // driven by forces would drift away from its parent.
  model.addComponent<gm::Rigidbody>([](gm::Rigidbody& body) {
    body.setIsKinematic(true);
    body.setUseGravity(false);
  });
  model.addComponent<gm::BoxCollider>([](gm::BoxCollider& box) {
    // The box runs from -0.7 to 1.4 in z and 0.95 to either side, against a capsule radius of 0.5.
    // It therefore reaches 0.9 further ahead, 0.45 further sideways and 0.2 further behind.
    box.setCenter(glm::vec3(0.0f, 1.1f, 0.35f));
    box.setSize(glm::vec3(1.9f, 1.6f, 2.1f));
  });
  model.addComponent<GorrilaAnimationSwitcher>([](GorrilaAnimationSwitcher& switcher) {
    switcher.RandomAnimationNames = {"Fight Idle", "Fight Idle 01"};
  });
  return model;
}

// Makes one effect piece under the model, on the gorilla's layer so that its rays ignore the piece
// too. It returns the renderer, not the object, because the effect components keep renderers.
gm::MeshRenderer& splashPiece(gm::SceneObject& model, const std::string& name, gm::PrimitiveMesh mesh, glm::vec3 size,
                              gm::Color color) {
  gm::SceneObject& piece = gm::SceneObject::create(name, &model.transform());
  piece.setLayer(kGorillaLayer);
  piece.transform().setLocalScale(size);
  return piece.addComponent<gm::MeshRenderer>([&](gm::MeshRenderer& r) {
    r.mesh = mesh;
    r.color = color;
  });
}

// The shadow stays on the ground in a jump; dust rises where it runs and lands; in
// water a darker ripple and drops show.
void groundTheModel(gm::SceneObject& model) {
  // The shadow is looked up by name among the model's children, so this must run after the model
  // is dressed. A model without a shadow gets no GroundShadow.
  if (gm::Transform* shadow = model.transform().find(gm::ModelBuilder::kShadowName)) {
    shadow->sceneObject().addComponent<GroundShadow>();
  }
  model.addComponent<DustPuffs>([&](DustPuffs& dust) {
    // Taking each slot by reference matters: the new renderer has to be stored in the component's
    // own array, not in a copy.
    for (auto& puff : dust.puffs) {
      gm::MeshRenderer& ball = splashPiece(model, "DustPuff", gm::PrimitiveMesh::Sphere, glm::vec3(0.7f),
                                           gm::Color(0.78f, 0.7f, 0.55f, 0.55f));
      ball.shape = gm::puffMesh();
      puff = ball;
    }
  });
  model.addComponent<WaterSplash>([&](WaterSplash& splash) {
    splash.ripple = splashPiece(model, "WaterRipple", gm::PrimitiveMesh::Cylinder, {1.6f, 0.005f, 1.6f},
                                gm::Color(0.03f, 0.1f, 0.28f, 0.6f));
    // The loop follows the component's array size, so changing the number of drops there needs no
    // change here.
    for (std::size_t i = 0; i < splash.drops.size(); ++i) {
      splash.drops[i] = splashPiece(model, "SplashDrop", gm::PrimitiveMesh::Sphere, glm::vec3(0.24f),
                                    gm::Color(0.9f, 0.96f, 1.0f, 0.95f));
    }
  });
}

// Only the text renderer is switched off, not the object, so whatever copies this template has to
// enable the text to make it visible.
gm::SceneObject& buildPopupTemplate(gm::Scene& scene, gm::SceneObject& root) {
  gm::SceneObject& popup = scene.createObject("ScorePopup", &root.transform());
  // Beside the head, on the close-up camera's side, and low enough that its
  // rise stays inside that camera's view.
  popup.transform().setLocalPosition(glm::vec3(1.2f, 1.8f, 1.2f));
  popup.transform().setLocalScale(glm::vec3(0.1f));
  popup.addComponent<gm::TextMesh>([](gm::TextMesh& text) {
    text.text.assign(1, '0');
    text.characterSize = 2.0f;
    text.anchor = gm::TextAnchor::MiddleCenter;
    text.color = gm::Color::yellow();
    text.setEnabled(false);  // only the copies show
  });
  return popup;
}

// Both at and lookAt are given in the root's local space. The camera is a child of the root, so
// the framing chosen here holds while the gorilla moves and turns.
gm::Camera& buildCamera(gm::Scene& scene, const char* name, gm::SceneObject& root, glm::vec3 at, glm::vec3 lookAt,
                        float depth) {
  gm::SceneObject& object = scene.createObject(name, &root.transform());
  object.transform().setLocalPosition(at);
  // The aim point is converted to world space first. For the main camera, with the root at height
  // 0.05, (0, 1.5, 4) becomes (0, 1.55, 4); seen from (0, 5.55, -9) that is 4 down over 13 ahead,
  // about 17 degrees. The position must be set before this, as the direction depends on it.
  object.transform().lookAt(root.transform().transformPoint(lookAt));
  return object.addComponent<gm::Camera>([&](gm::Camera& camera) {
    camera.depth = depth;
    camera.fieldOfView = 55.0f;
    // Draws all layers but the UI, which the HUD camera draws by itself.
    camera.cullingMask = ~static_cast<std::uint32_t>(gm::Layers::maskOf(gm::Layers::kUI));
  });
}

}  // namespace

// Must run before the enemies are built, since they read the gorilla and cameras stored in parts
// at the end.
void buildGamePlayGorilla(gm::Scene& scene, GamePlaySceneParts& parts) {
  gm::SceneObject& root = buildRoot(scene);
  gm::SceneObject& model = buildModel(scene, root);
  gm::SceneObject& popup = buildPopupTemplate(scene, root);
  groundTheModel(model);

  gm::Camera& mainCamera =
      buildCamera(scene, "Main Camera", root, glm::vec3(0.0f, 5.5f, -9.0f), glm::vec3(0.0f, 1.5f, 4.0f), 0.0f);
  mainCamera.sceneObject().setTag("MainCamera");
  mainCamera.sceneObject().addComponent<gm::AudioSource>([](gm::AudioSource& source) { source.playOnAwake = false; });
  mainCamera.sceneObject().addComponent<gm::AudioListener>();
  mainCamera.sceneObject().addComponent<JumpCamera>();
  // From the side, a little ahead: the gorilla and what it fights both in view.
  gm::Camera& closeUp =
      buildCamera(scene, "CloseUp Camera", root, glm::vec3(5.0f, 2.4f, 2.2f), glm::vec3(0.0f, 1.2f, 1.4f), 1.0f);
  // Starts switched off, so play opens on the main camera. Its depth of 1 against 0 puts it on top
  // once it is enabled.
  closeUp.setEnabled(false);

  // The popup and both cameras are passed in as the component is configured, so they have to be
  // created above this point.
  model.addComponent<GorrilaCollisionScript>([&](GorrilaCollisionScript& handler) {
    handler.scoreObject = popup;
    handler.cam1 = mainCamera;
    handler.cam2 = closeUp;
  });
  parts.gorillaRoot = root;
  parts.gorillaModel = model;
  parts.popupTemplate = popup;
  parts.mainCamera = mainCamera;
  parts.closeUpCamera = closeUp;
}
