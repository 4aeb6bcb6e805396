/*
 * Plays the store through its buttons and checks that the texts, the element on show and the
 * stored preferences agree. A tap changes the manager's Index or buys or selects the element
 * there, and the result is read both from the screen and from the preferences, which carry the
 * balance, locks and selection over a restart. The store lives in the menu scene, so openStore has
 * to run before any other helper. The coin rounding test at the end needs no scene.
 */
#include "hunt_menus/Coins.h"
#include "hunt_menus/StoreManager.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "tests/hunt_menus/HuntSceneFixture.h"

using Kelvo::StoreManager;

// The store of the menu scene: Lion (owned), Cheetah 100, Wolf 150, Bear 250, Panther 400.
class StoreManagerTest : public HuntSceneTest {
 protected:
  // Calling it a second time loads the menu again, which a test uses as a restart.
  void openStore() {
    openMenu();
    tap("StoreButton");
  }
  StoreManager& store() { return component<StoreManager>("MenuManager"); }
  std::string text(const std::string& name) { return component<gm::UiText>(name).text; }
  bool messageShown() { return shown("DialoguePanel"); }
  std::string message() { return text("DialogueText"); }
  // Next goes round a ring of five, so any index from 0 to 4 is reached; another value would never
  // end the loop.
  void showElement(int index) {
    while (store().Index != index) tap("Next");
  }
};

TEST_F(StoreManagerTest, TheFirstStartOwnsTheFirstOfFiveAndGivesAHundredCoins) {
  openStore();
  EXPECT_EQ(pref("TotalCash"), 100);
  EXPECT_EQ(pref("PlayerLock0"), 1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(pref(StoreManager::lockKey(i).c_str()), 0) << i;
  // Asks for the key itself, because a value of 0 would not tell a stored lock from one never
  // written.
  EXPECT_FALSE(gm::PreferenceStore::hasKey("PlayerLock4"));
  EXPECT_EQ(pref("UnlockedElements"), 1);
  EXPECT_EQ(pref("SelectedPlayer"), 0);
  EXPECT_EQ(text("TotalCash"), "100");
  EXPECT_EQ(text("NameText"), "Lion");
  EXPECT_EQ(text("PriceText"), "0");
  EXPECT_FALSE(store().isBuy);
  EXPECT_FALSE(shown("LockImage"));
  EXPECT_EQ(component<gm::UiImage>("btnBuy").sprite, store().NextImage);
  EXPECT_TRUE(shown("Lion"));
  EXPECT_FALSE(shown("Cheetah"));
}

TEST_F(StoreManagerTest, NextAndPreviousStepRoundTheRing) {
  openStore();
  tap("Previous");
  // Stepping back from 0 wraps to 4, and OldIndex keeps the element just left.
  EXPECT_EQ(store().Index, 4);
  EXPECT_EQ(store().OldIndex, 0);
  EXPECT_EQ(text("NameText"), "Panther");
  EXPECT_EQ(text("PriceText"), "400");
  EXPECT_TRUE(shown("LockImage"));
  EXPECT_EQ(component<gm::UiImage>("btnBuy").sprite, store().BuyImage);
  engine.step();
  EXPECT_TRUE(shown("Panther"));
  tap("Next");
  EXPECT_EQ(store().Index, 0);
  EXPECT_EQ(store().OldIndex, 4);
  tap("Next");
  EXPECT_EQ(store().Index, 1);
}

TEST_F(StoreManagerTest, APriceEqualToTheCoinsBuysAndLeavesNothingAndASecondPressSelects) {
  openStore();
  // Cheetah costs 100, exactly the starting balance, so the purchase leaves 0.
  showElement(1);
  tap("btnBuy");
  EXPECT_EQ(pref("TotalCash"), 0);
  EXPECT_EQ(text("TotalCash"), "0");
  EXPECT_EQ(pref("PlayerLock1"), 1);
  EXPECT_EQ(pref("UnlockedElements"), 2);
  EXPECT_EQ(pref("SelectedPlayer"), 0);  // buying does not select
  EXPECT_FALSE(shown("LockImage"));
  EXPECT_TRUE(messageShown());
  EXPECT_EQ(message(), "Purchased!");
  runSeconds(3.1f);
  EXPECT_FALSE(messageShown());
  tap("btnBuy");
  EXPECT_EQ(pref("SelectedPlayer"), 1);
  EXPECT_FALSE(messageShown());
  EXPECT_EQ(text("BuyCaption"), "Selected");
}

TEST_F(StoreManagerTest, TooFewCoinsSaysSoAndChangesNothing) {
  openStore();
  // Wolf costs 150 against a balance of 100.
  showElement(2);
  tap("btnBuy");
  EXPECT_TRUE(messageShown());
  EXPECT_EQ(message(), "Not Enough Coins!");
  EXPECT_TRUE(log.contains("Not Enough Coins!"));
  EXPECT_EQ(pref("TotalCash"), 100);
  EXPECT_EQ(pref("PlayerLock2"), 0);
  EXPECT_EQ(pref("UnlockedElements"), 1);
  EXPECT_EQ(pref("SelectedPlayer"), 0);
  EXPECT_TRUE(store().isBuy);
}

TEST_F(StoreManagerTest, ASecondMessageWithinThreeSecondsStaysAFullThreeSeconds) {
  openStore();
  showElement(2);
  tap("btnBuy");
  runSeconds(2.0f);
  tap("btnBuy");
  // The first message would end at 3.0 seconds. The second press at 2.0 moves the end to 5.0, so
  // the panel is still up at 4.8 and gone at 5.1.
  runSeconds(2.8f);
  EXPECT_TRUE(messageShown());
  runSeconds(0.3f);
  EXPECT_FALSE(messageShown());
}

TEST_F(StoreManagerTest, WhatIsShownIsWhatIsStoredSoARestartKeepsTheBalance) {
  openStore();
  // 100 coins less 99.5 is 0.5, which an integer preference cannot hold. The screen must therefore
  // show the stored whole number, or a restart would change the balance.
  store().StoreElements[1]._Price = 99.5f;
  showElement(1);
  EXPECT_EQ(text("PriceText"), "99.5");
  tap("btnBuy");
  EXPECT_EQ(text("TotalCash"), std::to_string(pref("TotalCash")));
  store().RewardForWatchVideo();
  const std::string shownBefore = text("TotalCash");
  EXPECT_EQ(shownBefore, std::to_string(pref("TotalCash")));
  openStore();
  EXPECT_EQ(text("TotalCash"), shownBefore);
}

TEST_F(StoreManagerTest, AWatchedVideoGivesAHundredCoins) {
  openStore();
  tap("WatchForCash");
  EXPECT_EQ(message(), "Watch to Get Cash");
  ASSERT_TRUE(shown("WatchVideoAdPanel"));
  tap("WatchVideo");
  engine.runFrames(2);
  EXPECT_EQ(pref("TotalCash"), 200);
  EXPECT_EQ(text("TotalCash"), "200");
}

TEST(CoinsTest, OneRoundingRuleAndTheShortestText) {
  struct Case {
    float coins;
    int whole;
    const char* text;
  };
  // Halves go to the even neighbour: 99.5 becomes 100, but 0.5 becomes 0 and 2.5 becomes 2. The
  // text keeps the fraction and drops trailing zeros.
  const Case cases[] = {{100.0f, 100, "100"}, {99.5f, 100, "99.5"}, {0.5f, 0, "0.5"},
                        {2.5f, 2, "2.5"},     {0.0f, 0, "0"},       {150.25f, 150, "150.25"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Kelvo::Coins::whole(c.coins), c.whole) << c.coins;
    EXPECT_EQ(Kelvo::Coins::text(c.coins), c.text) << c.coins;
  }
}
