// Every text the rampage screens put on a tile, a panel or a button stands out from it
// by at least 4.5 : 1, WCAG's figure for text: the objectives' animal tiles,
// the target chips, the round HUD buttons, the dialogs, the results and the level selection. A
// text's background is the topmost tile or panel drawn under its middle; a
// see-through one is taken over black and over white, the worse counting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "rampage/DialogButton.h"
#include "rampage_menus/LevelRecords.h"
#include "tests/support/RampageSceneFixture.h"
#include "tests/support/TextContrast.h"

using namespace rampage;

namespace {

// The colour a sprite shows at a world point, tint included.
std::optional<gm::Color> shownAt(const gm::SpriteRenderer& sprite, glm::vec3 at) {
  if (!sprite.sprite || !sprite.sprite->texture()) return std::nullopt;
  const gm::Bounds b = sprite.bounds();
  const glm::vec2 uv = (glm::vec2(at) - glm::vec2(b.min())) / glm::max(glm::vec2(b.size), glm::vec2(1e-6f));
  if (uv.x < 0.0f || uv.y < 0.0f || uv.x > 1.0f || uv.y > 1.0f) return std::nullopt;
  const gm::Texture& t = *sprite.sprite->texture();
  const int x = std::clamp(static_cast<int>(uv.x * t.width()), 0, t.width() - 1);
  const int y = std::clamp(static_cast<int>((1.0f - uv.y) * t.height()), 0, t.height() - 1);
  const gm::Color p = t.pixel(x, y);
  const gm::Color tint = sprite.color;
  if (p.a * tint.a < 0.05f) return std::nullopt;  // a clear part: not this picture
  return gm::Color(p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a * tint.a);
}

// Tiles, panels and buttons, not pictures of animals.
bool isTileOrPanel(const gm::SpriteRenderer& sprite) {
  const std::string& name = sprite.sprite->texture()->name();
  return name.find("ModelIcon") == std::string::npos && sprite.transform().lossyScale().x > 0.9f;
}

struct Finding {
  std::string text;
  float ratio;
};

// Every shown text over a shown tile or panel, with its worst ratio.
std::vector<Finding> textsOnTiles(gm::Engine& engine) {
  std::vector<const gm::SpriteRenderer*> sprites;
  for (const auto& object : engine.objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    if (const auto* s = object->getComponent<gm::SpriteRenderer>(); s != nullptr && s->enabled() && s->sprite) {
      sprites.push_back(s);
    }
  }
  std::vector<Finding> found;
  for (const auto& object : engine.objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    const auto* text = object->getComponent<gm::TextMesh>();
    if (text == nullptr || text->text.empty() || !text->enabled()) continue;
    const glm::vec3 at = text->bounds().center;
    const gm::SpriteRenderer* under = nullptr;
    gm::Color colour;
    for (const gm::SpriteRenderer* s : sprites) {
      if (s->sortingOrder > text->sortingOrder || (under != nullptr && s->sortingOrder < under->sortingOrder)) continue;
      const auto c = shownAt(*s, at);
      if (!c) continue;
      under = s;
      colour = *c;
    }
    if (under == nullptr || !isTileOrPanel(*under)) continue;
    const float ratio = gm::test::worstContrast(text->color, colour);
    found.push_back({object->name() + " \"" + text->text + "\" on " + under->sceneObject().name(), ratio});
  }
  return found;
}

class TextContrastTest : public RampageSceneTest {
 protected:
  void expectReadable(const std::string& where, std::size_t atLeast) {
    const std::vector<Finding> found = textsOnTiles(engine);
    EXPECT_GE(found.size(), atLeast) << where << ": the check found the texts it is meant to";
    for (const Finding& f : found) EXPECT_GE(f.ratio, 4.5f) << where << ": " << f.text;
  }
  void press(const char* name) {
    gm::SceneObject* o = engine.find(name);
    ASSERT_NE(o, nullptr) << name;
    o->getComponent<DialogButton>()->TouchDown_Click_Event.invoke(*o);
    engine.runFrames(2);
  }
};

TEST_F(TextContrastTest, EveryAnimalTileOfEveryLevelAndItsDialogRead) {
  gm::PreferenceStore::setInt("tutorial", 1);
  for (int level = 1; level <= 15; ++level) {
    gm::PreferenceStore::setInt("Level", level);
    ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
    engine.runFrames(2);
    expectReadable("level " + std::to_string(level) + "'s objectives", 4);
  }
}

TEST_F(TextContrastTest, TheChipsThePauseDialogAndTheTutorialRead) {
  gm::PreferenceStore::setInt("Level", 15);
  ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
  engine.runFrames(2);
  press("PlayButton");
  expectReadable("the target chips and the tutorial", 8);
  press("PauseButton");
  expectReadable("the pause dialog", 8);
}

TEST_F(TextContrastTest, TheResultsAndTheLevelSelectionRead) {
  for (const char* outcome : {"LevelComplete", "TimeUp", "over"}) {
    gm::PreferenceStore::setString("GameOver", outcome);
    gm::PreferenceStore::setInt("Level", 2);
    gm::PreferenceStore::setInt("scoreValue", 70);
    ASSERT_TRUE(engine.scenes().loadNow("Game Over"));
    engine.runFrames(2);
    expectReadable(std::string("the results after ") + outcome, 4);
  }
  for (int level = 1; level <= 15; ++level) LevelRecords::recordRun(level, 10 * level, true);
  gm::PreferenceStore::setInt("UnlockedLevel", 15);
  ASSERT_TRUE(engine.scenes().loadNow("Level Selection"));
  engine.runFrames(2);
  expectReadable("the level selection", 3);
}

}  // namespace
