/*
 * Checks that the frame record tells what a player would see: canvas labels and images, immediate
 * GUI drawings, sprites and text meshes, with their rects and drawing order. Small behaviours draw
 * through onGui, the fixture builds canvas elements, and frame() steps the engine once and returns
 * the record. Other tests push touches through the input queue to press a GUI button, or load
 * textures through Resources.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "platform/input_state/InputEvent.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/gui/Gui.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "platform/services/Screen.h"

using namespace gm;

namespace {

// Draws a paused label and a texture the way an in-game overlay does.
class Overlay : public Behaviour {
 public:
  void onGui(Gui& gui) override {
    // The depth is set before the drawings, since it applies to the ones that follow; both items
    // are recorded with it.
    gui.setDepth(depth);
    gui.label(Rect{100, 100, 50, 30}, text);
    gui.drawTexture(Rect{20, 10, 64, 32}, texture);
  }
  int depth = 0;
  std::string text = "Game paused";
  std::shared_ptr<Texture> texture;
};

class Clicker : public Behaviour {
 public:
  void onGui(Gui& gui) override {
    // The button answers true in the frame that completes a press, so clicks counts presses and
    // not frames.
    if (gui.button(Rect{10, 10, 100, 40}, "Retry")) ++clicks;
  }
  int clicks = 0;
};

class FrameRecordTest : public ::testing::Test {
 protected:
  // Both are static state that outlives a test. Without the clear, a texture registered by one
  // test would still load in the next.
  void SetUp() override {
    Screen::reset();
    Resources::clear();
  }
  const FrameRecord& frame() {
    engine.step();
    return engine.system<RenderSystem>().lastFrame();
  }
  // The first call creates the canvas and later ones reuse it, so elements from one test share a
  // canvas. Each element covers the rect from (0, 0) to (200, 100), which the tests below rely on.
  SceneObject& canvasChild(const std::string& name) {
    if (canvas == nullptr) {
      canvas = &engine.createObject("Canvas");
      canvas->addComponent<Canvas>();
    }
    SceneObject& object = engine.createObject(name, &canvas->transform());
    object.addComponent<RectTransform>([](RectTransform& rt) { rt.place({0, 0}, {100, 50}, {200, 100}); });
    return object;
  }

  Engine engine;
  // Stays null until canvasChild() is first called; the engine owns the object.
  SceneObject* canvas = nullptr;
};

TEST_F(FrameRecordTest, ALabelsTextAndAnImagesFillShowOnScreen) {
  UiText& label = canvasChild("Counter").addComponent<UiText>([](UiText& t) { t.text = "03 / 10"; });
  UiImage& bar = canvasChild("HealthBar").addComponent<UiImage>([](UiImage& i) { i.type = ImageType::Filled; });
  // 1 - 0.005 * 3 = 0.985, a bar that has lost three small steps.
  bar.setFillAmount(1.0f - 0.005f * 3);
  const FrameRecord& f = frame();
  ASSERT_NE(f.uiText("03 / 10"), nullptr);
  EXPECT_EQ(f.uiText("03 / 10")->rect, (Rect{0, 0, 200, 100}));
  ASSERT_NE(f.uiItem("HealthBar"), nullptr);
  EXPECT_FLOAT_EQ(f.uiItem("HealthBar")->fillAmount, 0.985f);
  label.sceneObject().setActive(false);
  // A fill below zero is recorded as 0, so an overdrawn bar shows empty.
  bar.setFillAmount(-2.0f);
  const FrameRecord& next = frame();
  EXPECT_EQ(next.uiText("03 / 10"), nullptr) << "hidden labels are not on screen";
  EXPECT_FLOAT_EQ(next.uiItem("HealthBar")->fillAmount, 0.0f);
}

TEST_F(FrameRecordTest, GuiDrawingsKeepTheirRectsAndTheLowestDepthDrawsOnTop) {
  // The texture gets no name of its own; the record finds it below by the path it was registered
  // under.
  Resources::registerTexture("GamePlay/timebar", Texture::solid("", 64, 32, Color::green()));
  Overlay& timer = engine.createObject("Timer").addComponent<Overlay>([](Overlay& o) {
    o.depth = 2;
    o.text = "behind";
    o.texture = Resources::loadTexture("GamePlay/timebar");
  });
  engine.createObject("Pause").addComponent<Overlay>([](Overlay& o) { o.depth = 0; });
  (void)timer;
  const FrameRecord& f = frame();
  const GuiItem* bar = f.guiTexture("GamePlay/timebar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->rect, (Rect{20, 10, 64, 32}));
  EXPECT_EQ(bar->depth, 2);
  ASSERT_NE(f.guiLabel("Game paused"), nullptr);
  EXPECT_EQ(f.guiLabel("Game paused")->rect, (Rect{100, 100, 50, 30}));
  // At least two labels and the time bar. The pause overlay has no texture, so the test leaves
  // open whether its drawTexture call adds a fourth item.
  ASSERT_GE(f.gui.size(), 3u);
  EXPECT_EQ(f.gui.front().depth, 2) << "higher depth first";
  EXPECT_EQ(f.gui.back().text, "Game paused") << "depth 0 last, on top";
}

TEST_F(FrameRecordTest, ACanvasOverTheGuiIsRecordedAfterTheGuiWhateverItsSortingOrder) {
  engine.createObject("Timer").addComponent<Overlay>([](Overlay& o) { o.text = "time bar"; });
  canvasChild("HudButton").addComponent<UiImage>();
  // The orders 10 and -5 would put this canvas on top if they alone decided; overGui has to win
  // over them.
  canvas->getComponent<Canvas>()->sortingOrder = 10;
  SceneObject& overlay = engine.createObject("OverlayCanvas");
  overlay.addComponent<Canvas>([](Canvas& c) {
    c.sortingOrder = -5;
    c.overGui = true;
  });
  SceneObject& panel = engine.createObject("AdvertPanel", &overlay.transform());
  // The panel fills its canvas, so the point (100, 50) tested below lies on both the panel and the
  // button.
  panel.addComponent<RectTransform>().fill();
  panel.addComponent<UiImage>();

  const FrameRecord& f = frame();
  ASSERT_EQ(f.uiUnderGui().size(), 1u);
  EXPECT_EQ(f.uiUnderGui().front().object, "HudButton");
  ASSERT_EQ(f.uiOverGui().size(), 1u);
  EXPECT_EQ(f.uiOverGui().front().object, "AdvertPanel");
  ASSERT_NE(f.guiLabel("time bar"), nullptr);
  EXPECT_EQ(engine.system<RenderSystem>().uiEvents().topTargetAt(engine, {100, 50})->name(), "AdvertPanel")
      << "the canvas drawn on top takes the press";
}

TEST_F(FrameRecordTest, AGuiButtonReportsAReleaseInsideItsRect) {
  Clicker& clicker = engine.createObject("Menu").addComponent<Clicker>();
  const float h = static_cast<float>(Screen::height());
  // Sends one touch event and steps a frame, so a press and its release fall in separate frames.
  // Input positions count y from the bottom and GUI rects from the top, hence the flip: on a 720
  // high screen y 30 is sent as 690.
  auto touch = [&](InputEvent::Kind kind, glm::vec2 yDownPoint) {
    engine.input().push(InputEvent{.kind = kind, .fingerId = 0, .position = {yDownPoint.x, h - yDownPoint.y}});
    engine.step();
  };
  touch(InputEvent::Kind::FingerDown, {50, 30});
  touch(InputEvent::Kind::FingerUp, {50, 30});
  EXPECT_EQ(clicker.clicks, 1);
  touch(InputEvent::Kind::FingerDown, {50, 30});
  // The press starts on the button but the finger leaves it before lifting, which must not count
  // as a click.
  touch(InputEvent::Kind::FingerMove, {500, 300});
  touch(InputEvent::Kind::FingerUp, {500, 300});
  EXPECT_EQ(clicker.clicks, 1) << "released outside";
}

TEST_F(FrameRecordTest, SpritesAndTextMeshesAreRecordedWithWhatTheyShow) {
  engine.createObject("HUDCamera").addComponent<Camera>([](Camera& c) {
    c.orthographic = true;
    // The orthographic size is half the visible height, so the view is 4.8 units high.
    c.orthographicSize = 2.4f;
  });
  auto sheet = Texture::solid("buttons", 128, 64, Color::white());
  SceneObject& jump = engine.createObject("JumpButton");
  jump.transform().setPosition({2, -1, 5});
  jump.addComponent<SpriteRenderer>([&](SpriteRenderer& s) {
    // 64 pixels at 100 pixels per unit make the sprite 0.64 units wide.
    s.sprite = std::make_shared<Sprite>("jump", sheet, Rect{0, 0, 64, 64}, 100.0f);
    s.sortingOrder = 3;
  });
  SceneObject& score = engine.createObject("Score");
  score.transform().setPosition({0, 1, 5});
  score.addComponent<TextMesh>([](TextMesh& t) { t.text = "120"; });
  const FrameRecord& f = frame();
  const DrawItem* sprite = f.drawItem("JumpButton");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->kind, RenderKind::Sprite);
  EXPECT_EQ(sprite->sprite->name(), "jump");
  EXPECT_EQ(sprite->sortingOrder, 3);
  // The object stands right of the camera and below it; screen y grows upward, so below means less
  // than 360.
  EXPECT_GT(sprite->screenPosition.x, 640.0f);
  EXPECT_LT(sprite->screenPosition.y, 360.0f);
  // 0.64 of the 4.8 visible units on a 720 pixel high screen come to 96 pixels.
  EXPECT_NEAR(sprite->screenRect.width, 0.64f / 4.8f * 720.0f, 0.5f);
  EXPECT_TRUE(f.showsText("120"));
  // The score was created later, so only the sorting order of 3 can put the sprite last.
  EXPECT_EQ(f.cameras.front().items.back().object, "JumpButton") << "higher sorting order draws later";
}

TEST_F(FrameRecordTest, TexturesLoadByPathFromCodeOrAreMissingWithAnError) {
  LogCapture log;
  // A function is registered here instead of a finished texture; the second load below has to
  // return the very object the first one got.
  Resources::registerTexture("GamePlay/timebar_clock", [] { return Texture::solid("", 8, 4, Color::red()); });
  const auto clock = Resources::loadTexture("GamePlay/timebar_clock");
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->width(), 8);
  EXPECT_EQ(clock->pixel(0, 0), Color::red());
  EXPECT_EQ(Resources::loadTexture("GamePlay/timebar_clock"), clock) << "cached";
  for (const char* path : {"GamePlay/nothing", "../../etc/passwd", "/etc/passwd"}) {
    // Clearing the log each round means that the error found must come from this path and not from
    // an earlier one.
    log.clear();
    EXPECT_EQ(Resources::loadTexture(path), nullptr) << path;
    EXPECT_TRUE(log.containsError(path)) << path;
  }
}

}  // namespace
