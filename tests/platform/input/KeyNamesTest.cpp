/*
 * Checks that keys and names map both ways: keyName gives a key's own name, and keyFromName turns
 * that name or a common alias back into the key, and gives nothing for other text.
 */
#include "platform/input/KeyNames.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyNames, EveryKeyHasANameThatNamesItBack) {
  for (int k = 0; k < static_cast<int>(gm::Key::Count); ++k) {
    const auto key = static_cast<gm::Key>(k);
    ASSERT_FALSE(gm::keyName(key).empty()) << k;
    EXPECT_EQ(gm::keyFromName(gm::keyName(key)), key) << gm::keyName(key);
  }
}

TEST(KeyNames, CommonAliasesNameTheSameKeys) {
  struct Case {
    const char* alias;
    gm::Key key;
  };
  for (const Case c : {Case{"Enter", gm::Key::Return}, Case{"Esc", gm::Key::Escape}, Case{"ArrowUp", gm::Key::Up},
                       Case{"Ctrl", gm::Key::LeftControl}, Case{"Shift", gm::Key::LeftShift}, Case{"1", gm::Key::Num1},
                       Case{"0", gm::Key::Num0}, Case{"-", gm::Key::Minus}}) {
    EXPECT_EQ(gm::keyFromName(c.alias), c.key) << c.alias;
  }
  // Begins with the alias Enter, so matching only the start of a name would fail here.
  EXPECT_FALSE(gm::keyFromName("Enterprise"));
  EXPECT_FALSE(gm::keyFromName("enter")) << "names are matched exactly";
}

}  // namespace
