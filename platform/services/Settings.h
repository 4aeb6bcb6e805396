#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/services/InterstitialCap.h"

namespace gm {

struct SettingsResult;

// Addresses and identifiers the games use, from an optional JSON settings file
// over built-in defaults. None of them is secret; none is logged.
struct Settings {
  std::string supportMail = "support@gravmoor.example";
  std::string moreAppsUrl = "https://play.google.com/store/apps/developer?id=Gravmoor";  // the maker's store page
  std::string storeDetailsPrefix = "https://play.google.com/store/apps/details?id=";     // + app identifier
  std::string amazonProductPrefix = "amzn://apps/android?p=";                            // + app identifier
  std::string gameStorePage = "https://play.google.com/store/apps/details?id=com.gravmoor.rampage";
  std::string shareStorePage = "https://play.google.com/store/apps/details?id=com.gravmoor.rampage";
  std::string moreGamesUrl = "https://play.google.com/store/apps/developer?id=Gravmoor";
  std::string privacyPolicyUrl = "https://gravmoor.example/privacy";
  // + app identifier + ".zip". Empty: no promotion server, so the download is
  // off and nothing is looked up or fetched.
  std::string promotionServer;
  std::string adTestDeviceId = "GRAVMOOR-TEST-DEVICE";
  std::string packageName = "com.gravmoor.rampage";  // the rampage game's store identifier
  InterstitialCap
      interstitialCap;  // "interstitialGapSeconds", "interstitialQuietStartSeconds", "interstitialsPerScene"
  std::map<std::string, std::string> appIdentifiers = {{"rampage", "com.gravmoor.rampage"},
                                                       {"hunt", "com.gravmoor.hunt"}};

  // An empty path gives the defaults. A file that cannot be read, is not a
  // regular file of at most kMaxFileBytes, is not JSON, names an unknown key
  // or holds a wrong value gives one message naming it (and the place).
  [[nodiscard]] static SettingsResult load(const std::filesystem::path& file);
  static constexpr std::size_t kMaxFileBytes = 1024u * 1024u;
  [[nodiscard]] static SettingsResult parse(const std::string& text, const std::string& origin);

  // The identifier of a game ("rampage", "hunt"); empty for an unknown game.
  [[nodiscard]] std::string identifierFor(const std::string& game) const;

  [[nodiscard]] static const Settings& current();
  static void setCurrent(Settings settings);
};

struct [[nodiscard]] SettingsResult {
  std::optional<Settings> settings;
  std::string error;  // set when settings is empty: print it and stop
  [[nodiscard]] bool ok() const { return settings.has_value(); }
};

}  // namespace gm
