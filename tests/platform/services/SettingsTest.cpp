/*
 * Checks the three ways Settings come about: built-in defaults, a file read by load(), and text
 * handed to parse(). A SettingsResult carries either settings or one error text, so each test
 * looks at ok() before it follows the settings pointer. Keys that a file leaves out keep their
 * defaults, while an unknown key or a value of the wrong kind fails the whole load.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/Settings.h"
#include "platform/services/UrlEncoding.h"
#include "tests/support/TempFolder.h"

namespace gm {
namespace {

TEST(Settings, EveryAddressAndIdentifierHasAUsableDefault) {
  const SettingsResult result = Settings::load("");
  ASSERT_TRUE(result.ok());
  const Settings& s = *result.settings;
  for (const std::string* address : {&s.moreAppsUrl, &s.storeDetailsPrefix, &s.amazonProductPrefix, &s.gameStorePage,
                                     &s.shareStorePage, &s.moreGamesUrl, &s.privacyPolicyUrl}) {
    EXPECT_TRUE(isOpenableAddress(*address)) << *address;
  }
  EXPECT_EQ(s.promotionServer, "") << "no promotion server unless the settings name one: nothing is looked up";
  // The fields stand in the order gap in seconds, quiet start in seconds, adverts per scene; the
  // parse test below fills them from the matching keys as 30, 0.5 and 2.
  EXPECT_EQ(s.interstitialCap, (InterstitialCap{90.0f, 180.0f, 1}));
  // The setting holds a bare mail address, so the scheme is put in front before it can count as an
  // address to open.
  EXPECT_TRUE(isOpenableAddress("mailto:" + s.supportMail));
  EXPECT_FALSE(s.adTestDeviceId.empty());
  EXPECT_EQ(s.identifierFor("rampage"), "com.gravmoor.rampage");
  EXPECT_EQ(s.identifierFor("hunt"), "com.gravmoor.hunt");
  EXPECT_EQ(s.identifierFor("chess"), "");
  EXPECT_NE(s.storeDetailsPrefix.find("/store/apps/details?id="), std::string::npos);
}

TEST(Settings, AFileOverridesOnlyTheKeysItNames) {
  test::TempFolder folder;
  const auto file = folder.path() / "settings.json";
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before load() opens the file.
  std::ofstream(file) << R"({"supportMail": "help@studio.example", "appIdentifiers": {"hunt": "com.studio.hunt"}})";
  const SettingsResult result = Settings::load(file);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.settings->supportMail, "help@studio.example");
  EXPECT_EQ(result.settings->identifierFor("hunt"), "com.studio.hunt");
  EXPECT_EQ(result.settings->identifierFor("rampage"), "com.gravmoor.rampage");
  // A default-constructed Settings serves as the reference, so this line holds even when the
  // built-in address changes.
  EXPECT_EQ(result.settings->privacyPolicyUrl, Settings{}.privacyPolicyUrl);
}

TEST(Settings, TheAdvertCapAndThePromotionServerComeFromTheFile) {
  const SettingsResult result = Settings::parse(
      R"({"interstitialGapSeconds": 30, "interstitialQuietStartSeconds": 0.5, "interstitialsPerScene": 2,
          "promotionServer": "http://127.0.0.1:8123/cp/"})",
      "test");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.settings->interstitialCap, (InterstitialCap{30.0f, 0.5f, 2}));
  EXPECT_EQ(result.settings->promotionServer, "http://127.0.0.1:8123/cp/");
  const SettingsResult off = Settings::parse(R"({"promotionServer": ""})", "test");
  ASSERT_TRUE(off.ok()) << off.error;
  EXPECT_EQ(off.settings->promotionServer, "");
}

TEST(Settings, ABrokenFileGivesOneMessageNamingTheProblem) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"{\n  \"supportMail\": \"a@b.example\",\n  oops\n}", "line 3, column 3: not valid JSON"},
      {"[1, 2]", "must hold a JSON object"},
      {R"({"supportMial": "a@b.example"})", "unknown key \"supportMial\""},
      {R"({"privacyPolicyUrl": 42})", "\"privacyPolicyUrl\" must be a string"},
      {R"({"privacyPolicyUrl": "file:///etc/passwd"})", "\"privacyPolicyUrl\" must be an http, https"},
      {R"({"promotionServer": "market://details?id=x"})", "\"promotionServer\" must be an http or https address"},
      {R"({"supportMail": "nobody"})", "\"supportMail\" must be a mail address"},
      {R"({"interstitialGapSeconds": -1})", "\"interstitialGapSeconds\" must be a number of seconds from 0"},
      {R"({"interstitialQuietStartSeconds": "3"})", "\"interstitialQuietStartSeconds\" must be a number"},
      {R"({"interstitialsPerScene": 1.5})", "\"interstitialsPerScene\" must be a whole number from 0"},
      {R"({"appIdentifiers": {"hunt": "../../outside"}})", "\"appIdentifiers.hunt\" must be an identifier"},
      {R"({"packageName": "com/gravmoor"})", "\"packageName\" must be an identifier"},
  };
  for (const Case& c : cases) {
    const SettingsResult result = Settings::parse(c.text, "game.json");
    EXPECT_FALSE(result.ok()) << c.text;
    // The second argument of parse() is only a label for the text; it has to show up in the
    // message so that the reader knows which file to mend.
    EXPECT_NE(result.error.find("settings file game.json: "), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
  }
  const SettingsResult missing = Settings::load("/nonexistent/settings.json");
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace gm
