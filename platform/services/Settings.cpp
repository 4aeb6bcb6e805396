/*
 * Builds a Settings value from defaults overlaid with a JSON file, and holds the one the process
 * uses. load reads the file and hands its text to parse, which passes each key to applyKey; that
 * tries the identifiers, then the advert cap, then the table of text settings. Helpers return an
 * empty string for success or the problem in words, and the first problem ends the parse. Loading
 * does not install anything: the caller passes the result to setCurrent.
 */
#include "platform/services/Settings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/services/FileSystem.h"
#include "platform/services/JsonText.h"
#include "platform/services/UrlEncoding.h"

namespace gm {
namespace {

using Json = nlohmann::json;

// The rule a text setting must pass before it is stored; checkValue holds the test for each.
enum class Check { Address, WebAddress, OptionalWebAddress, MailAddress, Identifier, Text };

struct TextSetting {
  const char* key;
  std::string Settings::*member;
  Check check;
};

// A new text setting needs its member in Settings and a row here; a key without a row is refused
// as unknown.
constexpr TextSetting kTextSettings[] = {
    {"supportMail", &Settings::supportMail, Check::MailAddress},
    {"moreAppsUrl", &Settings::moreAppsUrl, Check::Address},
    {"storeDetailsPrefix", &Settings::storeDetailsPrefix, Check::Address},
    {"amazonProductPrefix", &Settings::amazonProductPrefix, Check::Address},
    {"gameStorePage", &Settings::gameStorePage, Check::Address},
    {"shareStorePage", &Settings::shareStorePage, Check::Address},
    {"moreGamesUrl", &Settings::moreGamesUrl, Check::Address},
    {"privacyPolicyUrl", &Settings::privacyPolicyUrl, Check::Address},
    {"promotionServer", &Settings::promotionServer, Check::OptionalWebAddress},
    {"adTestDeviceId", &Settings::adTestDeviceId, Check::Text},
    {"packageName", &Settings::packageName, Check::Identifier},
};

// Identifiers name folders and files, so they stay plain: no separators, no "..".
bool isPlainIdentifier(const std::string& id) {
  // The search for ".." also refuses it inside a name, as in "com..hunt".
  if (id.empty() || id == "." || id == ".." || id.find("..") != std::string::npos) return false;
  // The cast matters: isalnum is undefined for a negative char, which a UTF-8 byte can be.
  return std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' || c == '-';
  });
}

bool isWebAddress(const std::string& a) { return a.rfind("https://", 0) == 0 || a.rfind("http://", 0) == 0; }

std::string checkValue(const std::string& value, Check check) {
  switch (check) {
    case Check::Address:
      return isOpenableAddress(value) ? "" : "must be an http, https, mailto or store address";
    case Check::WebAddress:
      return isWebAddress(value) && isOpenableAddress(value) ? "" : "must be an http or https address";
    case Check::OptionalWebAddress:
      // Empty is a valid value here and switches the feature off; other text must pass the full
      // web address check.
      return value.empty() ? "" : checkValue(value, Check::WebAddress);
    case Check::MailAddress:
      return value.find('@') != std::string::npos && isOpenableAddress("mailto:" + value) ? ""
                                                                                          : "must be a mail address";
    case Check::Identifier:
      return isPlainIdentifier(value) ? "" : "must be an identifier of letters, digits, '.', '_' and '-'";
    case Check::Text:
      return "";
  }
  return "";
}

// Entries are merged over the defaults: {"hunt": "a.b"} replaces that one and leaves "rampage" as
// it was, and a new game name is added.
std::string applyIdentifiers(const Json& value, Settings& settings) {
  if (!value.is_object()) return "\"appIdentifiers\" must be an object of game names to identifiers";
  for (const auto& [game, id] : value.items()) {
    if (!id.is_string() || !isPlainIdentifier(id.get<std::string>())) {
      return "\"appIdentifiers." + game + "\" must be an identifier of letters, digits, '.', '_' and '-'";
    }
    settings.appIdentifiers[game] = id.get<std::string>();
  }
  return "";
}

// Exactly one of the two pointers is set in each row, and it decides whether the value is read as
// seconds or as a whole number.
struct NumberSetting {
  const char* key;
  float* value;  // or
  int* count;
};

// The advert cap's numbers: seconds or a count, never below zero.
std::string applyCapKey(const std::string& key, const Json& value, InterstitialCap& cap, bool& known) {
  const NumberSetting numbers[] = {{"interstitialGapSeconds", &cap.gapSeconds, nullptr},
                                   {"interstitialQuietStartSeconds", &cap.quietStartSeconds, nullptr},
                                   {"interstitialsPerScene", nullptr, &cap.perScene}};
  for (const NumberSetting& number : numbers) {
    if (key != number.key) continue;
    // An empty result alone could mean either a stored value or a key that is not a cap key, so
    // this flag tells applyKey which.
    known = true;
    if (number.count != nullptr) {
      // The type is tested first, so 2.0 is refused as not whole, and the upper bound keeps the
      // value within an int for the store below.
      if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 1000000) {
        return "\"" + key + "\" must be a whole number from 0";
      }
      *number.count = value.get<int>();
      return "";
    }
    // Whole and fractional numbers both pass, from 0 up to and including 1e7; 90 and 0.5 are fine,
    // -1 is not.
    if (!value.is_number() || !(value.get<double>() >= 0.0 && value.get<double>() <= 1e7)) {
      return "\"" + key + "\" must be a number of seconds from 0";
    }
    *number.value = value.get<float>();
    return "";
  }
  return "";
}

std::string applyKey(const std::string& key, const Json& value, Settings& settings) {
  if (key == "appIdentifiers") return applyIdentifiers(value, settings);
  bool capKey = false;
  const std::string capProblem = applyCapKey(key, value, settings.interstitialCap, capKey);
  // A cap key ends the search here whether or not its value was good; otherwise it would go on and
  // be reported as unknown.
  if (capKey) return capProblem;
  for (const TextSetting& setting : kTextSettings) {
    if (key != setting.key) continue;
    if (!value.is_string()) return "\"" + key + "\" must be a string";
    const std::string problem = checkValue(value.get<std::string>(), setting.check);
    if (!problem.empty()) return "\"" + key + "\" " + problem;
    settings.*setting.member = value.get<std::string>();
    return "";
  }
  // Refusing unknown keys makes a misspelt one show up instead of silently leaving the default in
  // place.
  return "unknown key \"" + key + "\"";
}

}  // namespace

SettingsResult Settings::load(const std::filesystem::path& file) {
  // No path means no file is read, and the result is a success with the defaults.
  if (file.empty()) return SettingsResult{Settings{}, ""};
  std::string why;
  const std::optional<std::string> text = FileSystem::readRegularFile(file, kMaxFileBytes, why);
  if (!text) return SettingsResult{std::nullopt, "settings file " + file.string() + ": " + why};
  return parse(*text, file.string());
}

// The origin only labels messages, so text from any source can be parsed.
SettingsResult Settings::parse(const std::string& text, const std::string& origin) {
  const std::string prefix = "settings file " + origin + ": ";
  const JsonText json = JsonText::parse(text);
  if (!json.ok()) return SettingsResult{std::nullopt, prefix + json.error};
  if (!json.value.is_object()) return SettingsResult{std::nullopt, prefix + "must hold a JSON object"};
  // Starts as the defaults, so a key absent from the file keeps its built-in value. On a problem
  // this half-filled object is dropped and the caller gets only the message.
  Settings settings;
  try {
    // The library keeps object keys sorted, so with several wrong keys the one reported is first
    // by name, not first in the file.
    for (const auto& [key, value] : json.value.items()) {
      const std::string problem = applyKey(key, value, settings);
      if (!problem.empty()) return SettingsResult{std::nullopt, prefix + problem};
    }
  } catch (const Json::exception& e) {
    // A value check missed a case: still a message, never a crash.
    return SettingsResult{std::nullopt, prefix + JsonText::withoutLibraryTag(e.what())};
  }
  return SettingsResult{std::move(settings), ""};
}

std::string Settings::identifierFor(const std::string& game) const {
  const auto it = appIdentifiers.find(game);
  return it == appIdentifiers.end() ? std::string{} : it->second;
}

namespace {
// Made on first use, so current() gives the defaults until setCurrent is called.
Settings& installed() {
  static Settings s;
  return s;
}
}  // namespace

const Settings& Settings::current() { return installed(); }
// Assigns into the same object, so a reference from current() stays valid but shows the new
// values.
void Settings::setCurrent(Settings settings) { installed() = std::move(settings); }

}  // namespace gm
