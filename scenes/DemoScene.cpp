/*
 * Builds a showcase scene entirely in code: land, trees, two rows of animated models, an optional
 * crowd, a HUD and some texts. Two cameras share the scene and are kept apart by layer: the world
 * camera leaves out the HUD layer, and the HUD camera draws nothing else. The helpers each add one
 * group of objects, and the two functions at the end call them in turn. Positions come from loop
 * indices, so the layout is the same on every build.
 */
#include "scenes/DemoScene.h"

#include <string>

#include "assets/ModelBuilder.h"
#include "assets/ModelClips.h"
#include "assets/SoundMaker.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/animation/Animation.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "scenes/demo/DemoClipCycler.h"
#include "scenes/demo/DemoGuiText.h"
#include "scenes/demo/DemoHudTextures.h"
#include "scenes/demo/DemoWalker.h"

namespace {

using Layout = DemoSceneLayout;
// 480 pixels at 100 a unit are 4.8 units, and half of that is 2.4.
constexpr float kHudHalfHeight = 2.4f;  // the HUD's 800 x 480 reference, 100 pixels a unit
const glm::vec3 kHudOrigin{0.0f, -100.0f, 0.0f};

// Creates a coloured primitive. Position and scale are local to the parent, so without one they
// are world values. The setup lambda captures the arguments by reference and therefore has to run
// before this returns.
gm::SceneObject& solid(gm::Scene& scene, const std::string& name, gm::PrimitiveMesh mesh, glm::vec3 position,
                       glm::vec3 scale, gm::Color color, gm::Transform* parent = nullptr) {
  gm::SceneObject& o = scene.createObject(name, parent);
  o.transform().setLocalPosition(position);
  o.transform().setLocalScale(scale);
  o.addComponent<gm::MeshRenderer>([&](gm::MeshRenderer& r) {
    r.mesh = mesh;
    r.color = color;
  });
  return o;
}

void addWorldCamera(gm::Scene& scene) {
  gm::SceneObject& cam = scene.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0.0f, 5.0f, -10.0f});
  cam.transform().lookAt(glm::vec3(0.0f, 1.2f, 7.0f));
  cam.addComponent<gm::Camera>([](gm::Camera& c) {
    c.clearFlags = gm::CameraClearFlags::SolidColor;
    c.backgroundColor = Layout::kSky;
    // Every layer bit except the HUD's; without this the world camera could draw the HUD sprites
    // too.
    c.cullingMask = ~(1u << Layout::kHudLayer);
  });
  cam.addComponent<gm::AudioListener>();
  cam.addComponent<gm::AudioSource>([](gm::AudioSource& music) {
    music.clip = gm::SoundMaker::clip("music");
    music.loop = true;
    music.volume = 0.35f;
  });
}

void addLand(gm::Scene& scene) {
  solid(scene, "Ground", gm::PrimitiveMesh::Plane, {0, 0, 10}, {10, 1, 10}, Layout::kGround);
  // Raised 0.02 above the ground, since two planes at the same height would flicker through each
  // other.
  gm::SceneObject& water =
      solid(scene, "Water", gm::PrimitiveMesh::Plane, {0, 0.02f, 22}, {3, 1, 1.2f}, Layout::kWater);
  water.setTag("water");
}

// Size multiplies the offsets as well as the scales of both parts, so the crown stays in place on
// the trunk: at size 1.3 its centre is 4.94 up instead of 3.8.
void addTree(gm::Scene& scene, glm::vec3 at, float size) {
  gm::SceneObject& tree = scene.createObject("Tree");
  tree.transform().setPosition(at);
  solid(scene, "Trunk", gm::PrimitiveMesh::Cylinder, {0, 1.2f * size, 0}, glm::vec3(0.4f, 1.2f, 0.4f) * size,
        {0.42f, 0.28f, 0.15f}, &tree.transform());
  solid(scene, "Crown", gm::PrimitiveMesh::Cone, {0, 3.8f * size, 0}, glm::vec3(2.6f, 1.8f, 2.6f) * size,
        {0.12f, 0.38f, 0.16f}, &tree.transform());
}

void addTrees(gm::Scene& scene) {
  // Six trees on each side, staggered by the index. For i = 3 the left one stands at x -25, z 17
  // with size 1.0, and the right one at x 25, z 20 with size 1.1.
  for (int i = 0; i < 6; ++i) {
    const float z = -4.0f + 7.0f * static_cast<float>(i);
    addTree(scene, {-22.0f - static_cast<float>(i % 2) * 3.0f, 0, z}, 1.0f + 0.1f * static_cast<float>(i % 3));
    addTree(scene, {22.0f + static_cast<float>(i % 2) * 3.0f, 0, z + 3.0f},
            1.0f + 0.1f * static_cast<float>((i + 1) % 3));
  }
  // Seven trees close off the back, from x -18 to 18.
  for (int i = 0; i < 7; ++i) addTree(scene, {-18.0f + 6.0f * static_cast<float>(i), 0, 34.0f}, 1.3f);
}

// Collects the names in the order modelClips gives them; DemoClipCycler is handed names rather
// than the clips themselves.
std::vector<std::string> clipNamesOf(gm::ModelKind kind) {
  std::vector<std::string> names;
  for (const auto& clip : gm::modelClips(kind)) names.push_back(clip->name());
  return names;
}

// Builds one model, places it and gives it a clip cycler. The callers vary firstClip so that
// neighbours do not all start on the same index.
gm::SceneObject& addModel(gm::ModelKind kind, glm::vec3 at, float yaw, int firstClip, bool sounds,
                          const std::string& name = {}) {
  gm::SceneObject& model = gm::ModelBuilder::build(kind, nullptr, name);
  model.transform().setPosition(at);
  model.transform().setEulerAngles({0.0f, yaw, 0.0f});
  // With playOnAwake off the source stays silent until something plays a sound through it.
  if (sounds) model.addComponent<gm::AudioSource>([](gm::AudioSource& s) { s.playOnAwake = false; });
  model.addComponent<DemoClipCycler>([&](DemoClipCycler& c) {
    c.clips = clipNamesOf(kind);
    c.firstClip = firstClip;
    // Of all the kinds, only the two human ones are marked as armed.
    c.armed = kind == gm::ModelKind::Hunter || kind == gm::ModelKind::Soldier;
  });
  return model;
}

// Big animals at the back, the smaller ones and the people in front, all
// turned three quarters towards the camera.
void addModelRows(gm::Scene& scene) {
  (void)scene;
  using K = gm::ModelKind;
  // Both arrays need six entries, because the loops below count to a fixed 6.
  const K back[] = {K::Elephant, K::Hippo, K::Bear, K::Lion, K::Zebra, K::Deer};
  const K front[] = {K::Gorilla, K::Wolf, K::Cheetah, K::Panther, K::Hunter, K::Soldier};
  // Spaced 5 units apart, from x -12.5 to 12.5, with first clips 0 to 5.
  for (int i = 0; i < 6; ++i) addModel(back[i], {-12.5f + 5.0f * static_cast<float>(i), 0, 8}, 150.0f, i, true);
  for (int i = 0; i < 6; ++i) {
    // Closer spacing for the front row, from x -8.75 to 8.75. The first clip is shifted by two, so
    // a model does not start on the same index as the one in the same place behind it.
    gm::SceneObject& m = addModel(front[i], {-8.75f + 3.5f * static_cast<float>(i), 0, 1}, 150.0f, i + 2, true);
    if (front[i] == K::Gorilla) m.addComponent<DemoWalker>();
  }
}

void addCrowd(int count) {
  for (int i = 0; i < count; ++i) {
    // The remainder starts the list of kinds again, so the crowd can be larger than the number of
    // kinds.
    const auto kind = gm::kAllModelKinds[static_cast<std::size_t>(i) % gm::kAllModelKinds.size()];
    // Rows of 19, 4 units apart, from x -36 to 36. Number 18 ends the first row at z 12, and
    // number 19 opens the second at x -36, z 16.
    const float x = -36.0f + 4.0f * static_cast<float>(i % 19);
    const float z = 12.0f + 4.0f * static_cast<float>(i / 19);
    // The yaw runs through five steps from 180 to 260 degrees. The crowd gets no audio sources,
    // and the number in the name tells its members apart.
    addModel(kind, {x, 0, z}, 180.0f + 20.0f * static_cast<float>(i % 5), i, false, "Crowd " + std::to_string(i));
  }
}

// Places a sprite relative to the centre of the HUD camera's view, in HUD units, and 5 units away
// from the camera along z. A higher order is drawn on top.
void addHudSprite(gm::Scene& scene, const std::string& name, const std::shared_ptr<gm::Texture>& texture, glm::vec2 at,
                  float size, gm::Color color, int order) {
  gm::SceneObject& o = scene.createObject(name);
  // The layer decides which camera shows the sprite; on another layer the HUD camera would leave
  // it out.
  o.setLayer(Layout::kHudLayer);
  o.transform().setPosition(kHudOrigin + glm::vec3(at, 5.0f));
  o.transform().setLocalScale(glm::vec3(size / 1.28f));
  o.addComponent<gm::SpriteRenderer>([&](gm::SpriteRenderer& r) {
    r.sprite = gm::Sprite::fromTexture(texture);
    r.color = color;
    r.sortingOrder = order;
  });
}

// The HUD camera looks at sprites far below the world; corners follow the aspect.
void addHud(gm::Scene& scene) {
  gm::SceneObject& cam = scene.createObject("HUD Camera");
  cam.setTag("HUDCamera");
  cam.transform().setPosition(kHudOrigin);
  cam.addComponent<gm::Camera>([](gm::Camera& c) {
    c.orthographic = true;
    c.orthographicSize = kHudHalfHeight;
    c.depth = 1.0f;
    // Clearing only the depth keeps the world's picture, and the HUD is drawn over it.
    c.clearFlags = gm::CameraClearFlags::Depth;
    c.cullingMask = 1u << Layout::kHudLayer;
  });
  // At 800 x 480 this gives 4.0 units. The lower bound of 1 on the height prevents a division by
  // zero.
  const float halfWidth =
      kHudHalfHeight * static_cast<float>(gm::Screen::width()) / static_cast<float>(std::max(gm::Screen::height(), 1));
  // Positions are measured inwards from the edges, so the controls stay in their corners at any
  // aspect. At 800 x 480 the joystick is at -3.0, -1.4.
  const glm::vec2 joystick{-halfWidth + 1.0f, -kHudHalfHeight + 1.0f};
  addHudSprite(scene, "JoystickBase", demoRingTexture(), joystick, 1.4f, {0.9f, 0.9f, 0.95f, 0.8f}, 0);
  // Shares the centre of the base, and order 1 puts it on top.
  addHudSprite(scene, "JoystickKnob", demoDiscTexture(), joystick, 0.7f, Layout::kJoystickKnob, 1);
  addHudSprite(scene, "JumpButton", demoArrowTexture(), {halfWidth - 0.85f, -kHudHalfHeight + 0.85f}, 1.1f,
               Layout::kJumpButton, 0);
  addHudSprite(scene, "BeetButton", demoDiscTexture(), {halfWidth - 2.2f, -kHudHalfHeight + 0.7f}, 0.8f,
               {0.6f, 0.25f, 0.85f}, 0);
  addHudSprite(scene, "PauseButton", demoDiscTexture(), {halfWidth - 0.5f, kHudHalfHeight - 0.5f}, 0.6f,
               Layout::kPauseButton, 0);
}

void addTexts(gm::Scene& scene) {
  gm::SceneObject& sign = scene.createObject("Sign");
  sign.transform().setPosition({0.0f, 5.2f, 12.0f});
  sign.transform().setEulerAngles({20.0f, 0.0f, 0.0f});
  sign.addComponent<gm::TextMesh>([](gm::TextMesh& t) {
    t.text = "Gravmoor";
    t.fontSize = 20;
    t.anchor = gm::TextAnchor::MiddleCenter;
    t.alignment = gm::TextAnchor::MiddleCenter;
    t.color = {1.0f, 0.97f, 0.85f};
  });
  gm::SceneObject& canvas = scene.createObject("Canvas");
  canvas.addComponent<gm::Canvas>([](gm::Canvas& c) {
    c.scaleMode = gm::CanvasScaleMode::ScaleWithScreenSize;
    // The same 800 x 480 reference as the one behind kHudHalfHeight.
    c.referenceResolution = {800.0f, 480.0f};
  });
  gm::SceneObject& title = scene.createObject("Title", &canvas.transform());
  title.addComponent<gm::RectTransform>().place({0.5f, 1.0f}, {0.0f, -24.0f}, {360.0f, 34.0f});
  title.addComponent<gm::UiText>([](gm::UiText& t) {
    t.text = "Every model, every clip";
    t.fontSize = 24;
    t.alignment = gm::TextAnchor::MiddleCenter;
  });
  gm::SceneObject& bar = scene.createObject("TimeBar", &canvas.transform());
  // Same anchor as the title but 28 units further down, which leaves room for the title's line.
  bar.addComponent<gm::RectTransform>().place({0.5f, 1.0f}, {0.0f, -52.0f}, {240.0f, 12.0f});
  bar.addComponent<gm::UiImage>([](gm::UiImage& i) {
    i.type = gm::ImageType::Filled;
    i.fillAmount = 0.65f;
    i.color = {0.2f, 0.9f, 0.35f};
  });
  scene.createObject("GuiText").addComponent<DemoGuiText>();
}

}  // namespace

void buildDemoScene(gm::Scene& scene) { buildDemoSceneWithCrowd(scene, 0); }

// A count of zero or less adds no crowd; the two model rows are built either way.
void buildDemoSceneWithCrowd(gm::Scene& scene, int extraModels) {
  addWorldCamera(scene);
  addLand(scene);
  addTrees(scene);
  addModelRows(scene);
  addCrowd(extraModels);
  addHud(scene);
  addTexts(scene);
}
