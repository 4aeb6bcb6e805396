// The rampage menus on phones held in landscape (wider than 16:9): the buttons
// spread apart but keep the shape they have at 16:9 (their captions stretch no
// further), they lie inside the window, and the chosen level's frame still
// surrounds its picture.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "platform/math/Bounds.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Screen.h"
#include "tests/rampage_menus/MenuSceneFixture.h"

using namespace rampage;

namespace {

constexpr const char* kMenus[] = {"Mainmenu2", "Mode Selection", "Level Selection"};

class PhoneMenuLayout : public MenuSceneTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  gm::Bounds boundsOf(const gm::SceneObject& object) { return object.getComponent<gm::SpriteRenderer>()->bounds(); }
  // The level pictures scroll past the window's edges on a strip.
  static bool onTheStrip(const std::string& name) {
    return name.size() > 5 && name.rfind("Level", 0) == 0 && std::isdigit(name[5]);
  }

  // Width over height of each shown button of `menu` at `size`, by name.
  std::map<std::string, float> buttonShapes(const std::string& menu, glm::ivec2 size, bool checkInside) {
    gm::Screen::setResolution(size.x, size.y);
    start(menu, 3);
    std::map<std::string, float> shapes;
    for (const auto& object : engine.objects()) {
      if (object->isDestroyed() || !object->activeInHierarchy() || object->getComponent<DialogButton>() == nullptr)
        continue;
      const gm::Bounds b = boundsOf(*object);
      shapes[object->name()] = b.size.x / b.size.y;
      if (!checkInside || onTheStrip(object->name())) continue;
      const gm::Camera* camera = cameraFor(*object);
      const glm::vec3 lo = camera->worldToScreenPoint(b.min()), hi = camera->worldToScreenPoint(b.max());
      EXPECT_GE(std::min(lo.x, hi.x), 0.0f) << menu << "/" << object->name();
      EXPECT_GE(std::min(lo.y, hi.y), 0.0f) << menu << "/" << object->name();
      EXPECT_LE(std::max(lo.x, hi.x), static_cast<float>(size.x)) << menu << "/" << object->name();
      EXPECT_LE(std::max(lo.y, hi.y), static_cast<float>(size.y)) << menu << "/" << object->name();
    }
    return shapes;
  }
};

TEST_P(PhoneMenuLayout, ButtonsKeepTheirSixteenByNineShapeAndLieInsideTheWindow) {
  for (const char* menu : kMenus) {
    const std::map<std::string, float> reference = buttonShapes(menu, {1280, 720}, false);
    const std::map<std::string, float> shapes = buttonShapes(menu, GetParam(), true);
    ASSERT_GE(reference.size(), 2u) << menu;
    ASSERT_EQ(shapes.size(), reference.size()) << menu;
    for (const auto& [name, shape] : shapes)
      EXPECT_NEAR(shape, reference.at(name), 0.01f * shape) << menu << "/" << name;
  }
}

TEST_P(PhoneMenuLayout, TheChosenLevelsFrameSurroundsItsPicture) {
  gm::Screen::setResolution(GetParam().x, GetParam().y);
  start("Level Selection", 3);
  const gm::Bounds frame = boundsOf(object("ChosenFrame")), picture = boundsOf(object("Level1"));
  EXPECT_LT(frame.min().x, picture.min().x);
  EXPECT_GT(frame.max().x, picture.max().x);
  EXPECT_LT(frame.min().y, picture.min().y);
  EXPECT_GT(frame.max().y, picture.max().y);
}

// Each mode's note line stays centred under its button as the buttons spread.
TEST_P(PhoneMenuLayout, EachModesNoteLinesUpUnderItsButton) {
  gm::Screen::setResolution(GetParam().x, GetParam().y);
  start("Mode Selection", 3);
  for (const std::string button : {"CareerButton", "FreeModeButton"}) {
    const gm::Camera* camera = cameraFor(object(button));
    const glm::vec3 buttonAt = camera->worldToScreenPoint(boundsOf(object(button)).center);
    const glm::vec3 noteAt = camera->worldToScreenPoint(object(button + "Note").transform().position());
    EXPECT_NEAR(noteAt.x, buttonAt.x, 1.0f) << button;
    EXPECT_LT(noteAt.y, buttonAt.y) << button;
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, PhoneMenuLayout,
                         ::testing::Values(glm::ivec2{844, 390}, glm::ivec2{800, 360}, glm::ivec2{2340, 1080},
                                           glm::ivec2{1280, 720}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
