#include <vector>

#include "platform/render/Texture.h"
#include "scenes/hunt/HuntIcons.h"
#include "tests/hunt/HuntSceneTest.h"

namespace {

// The objective icons (and the model pictures under them) are painted only
// when something reads their pixels, as a renderer does uploading them.
TEST_F(HuntSceneTest, AHeadlessLevelPaintsNoObjectiveIconUntilItsPixelsAreRead) {
  gm::PreferenceStore::setInt("CurrentLevel", 14);
  EXPECT_TRUE(engine.scenes().loadNow("GamePlay"));
  engine.runFrames(5);
  const gm::Texture& bear = *HuntIcons::byKind()[static_cast<std::size_t>(Kelvo::AnimalTypes::Bear)]->texture();
  EXPECT_FALSE(bear.painted());
  EXPECT_EQ(bear.width(), 96) << "the size is known before the pixels";

  EXPECT_EQ(bear.pixels().size(), 96u * 96u * 4u);
  EXPECT_TRUE(bear.painted());
  EXPECT_GT(bear.pixel(48, 48).a, 0.99f) << "the disc's middle is solid";
  EXPECT_LT(bear.pixel(0, 0).a, 0.01f) << "its corners are clear";
}

}  // namespace
