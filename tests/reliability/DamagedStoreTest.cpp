/*
 * Damages a saved preferences file in five ways, round after round, and checks that what opens
 * afterwards is either right or reported. The test saves one known set of values, closes the store
 * and keeps the file's bytes; each round then writes a damaged copy, opens it under a log capture
 * and has the result classed. A second open checks that the first one left a quiet, persistent
 * store. One generator with a fixed seed serves all rounds, so a variant's damage also depends on
 * the rounds before it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include "platform/core/LogCapture.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"
#include "tests/reliability/StressScale.h"

namespace gm {
namespace {

using Expected = std::map<std::string, PreferenceValue>;

// Enough values of every kind, some long, to fill several pages and an overflow page.
Expected someValues() {
  Expected values;
  for (int i = 0; i < 40; ++i) {
    values["int" + std::to_string(i)] = i * 7919 - 100000;
    values["float" + std::to_string(i)] = static_cast<float>(i) * 0.37f - 3.0f;
    // The tail grows by 13 characters a step, from none to 507 at i = 39, and its letter goes
    // round the alphabet, so i = 26 is back at 'a'.
    values["string" + std::to_string(i)] = "value " + std::string(static_cast<std::size_t>(i * 13), 'a' + i % 26);
  }
  values["long"] = std::string(6000, 'L');
  return values;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One byte-level damage of the kinds a disk or a crash leaves.
std::string damage(std::string bytes, int variant, std::mt19937& random) {
  constexpr std::size_t kPage = 4096;
  const std::size_t pages = bytes.size() / kPage;
  // Gives 0 to size - 1. A size of zero would divide by zero; the test rules that out by asserting
  // that the original is longer than four pages.
  auto at = [&](std::size_t size) { return static_cast<std::size_t>(random() % size); };
  switch (variant % 5) {
    case 0:  // a page of zeros
      std::fill_n(bytes.begin() + static_cast<long>(at(pages) * kPage), kPage, '\0');
      break;
    case 1:  // a few flipped bits
      // The same bit may be drawn twice and flip back, so the bytes can come out unchanged.
      for (int i = 0, n = 1 + static_cast<int>(random() % 4); i < n; ++i) {
        bytes[at(bytes.size())] ^= static_cast<char>(1 << (random() % 8));
      }
      break;
    case 2:  // a run of random bytes
      // The run is 16 to 63 bytes long and stays inside the file: with 20480 bytes the last start
      // is 20415 and the furthest end 20478.
      for (std::size_t i = at(bytes.size() - 64), end = i + 16 + random() % 48; i < end; ++i) {
        bytes[i] = static_cast<char>(random());
      }
      break;
    case 3:  // cut short
      bytes.resize(random() % 2 ? at(pages) * kPage : at(bytes.size()));
      break;
    default:  // a sector of zeros
      std::fill_n(bytes.begin() + static_cast<long>(at(bytes.size() / 512) * 512), 512, '\0');
  }
  return bytes;
}

// The values index the counts in the test, so their order must match the order of the printed
// summary.
enum class Outcome { AllRight, DroppedAndReported, MovedAsideAndReported, SilentlyWrong };

Outcome check(const Preferences& prefs, const Expected& expected, const LogCapture& log) {
  const bool reported = !log.lines().empty();
  bool missing = false;
  for (const auto& [key, value] : expected) {
    if (!prefs.hasKey(key)) {
      missing = true;
      continue;
    }
    // No saved number is -1 and no saved string is empty, so a fallback value cannot pass for a
    // right one.
    const bool right = std::holds_alternative<int>(value)     ? prefs.getInt(key, -1) == std::get<int>(value)
                       : std::holds_alternative<float>(value) ? prefs.getFloat(key, -1) == std::get<float>(value)
                                                              : prefs.getString(key) == std::get<std::string>(value);
    if (!right) {
      std::printf("wrong value for %s\n", key.c_str());
      return Outcome::SilentlyWrong;  // a wrong value is wrong whatever the log says
    }
  }
  if (missing && !reported) {
    std::printf("values missing without a word\n");
    return Outcome::SilentlyWrong;
  }
  // Asked before `missing`, so a store that was moved aside counts as such even when all its
  // values survived.
  if (log.containsError("moved it to")) return Outcome::MovedAsideAndReported;
  return missing ? Outcome::DroppedAndReported : Outcome::AllRight;
}

TEST(DamagedStore, EveryValueReadsBackRightOrIsReportedNoneSilentlyWrong) {
  test::TempFolder folder;
  const Expected expected = someValues();
  {
    auto prefs = Preferences::openFile(folder.path() / "original.sqlite");
    for (const auto& [key, value] : expected) {
      if (const int* i = std::get_if<int>(&value)) prefs->setInt(key, *i);
      if (const float* f = std::get_if<float>(&value)) prefs->setFloat(key, *f);
      if (const std::string* s = std::get_if<std::string>(&value)) prefs->setString(key, *s);
    }
    ASSERT_TRUE(prefs->save());
  }  // closing folds the log into the file
  const std::string original = readFile(folder.path() / "original.sqlite");
  ASSERT_GT(original.size(), 4u * 4096u);

  std::mt19937 random(299);
  const int variants = test::stressScaled(300);
  int counts[4] = {};
  for (int v = 0; v < variants; ++v) {
    const std::filesystem::path place = folder.path() / ("variant" + std::to_string(v));
    std::filesystem::create_directory(place);
    const std::filesystem::path file = place / PreferenceStore::kFileName;
    // The temporary stream closes at the end of this statement, so the whole file is written
    // before the store opens it.
    std::ofstream(file, std::ios::binary) << damage(original, v, random);
    Outcome outcome;
    {
      LogCapture log;
      auto prefs = Preferences::openFile(file);
      outcome = check(*prefs, expected, log);
    }
    ++counts[static_cast<int>(outcome)];
    EXPECT_NE(outcome, Outcome::SilentlyWrong) << "variant " << v;
    {
      LogCapture log;
      auto again = Preferences::openFile(file);  // the second open finds a sound store
      // The message is only built when the expectation fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(log.lines().empty()) << "variant " << v << ": " << log.texts().front();
      EXPECT_TRUE(again->persistent()) << "variant " << v;
    }
    std::filesystem::remove_all(place);
  }
  std::printf(
      "damaged stores: %d variants: %d read back all right, %d dropped damaged values and said so, "
      "%d were moved aside keeping their intact values and said so, %d silently wrong\n",
      variants, counts[0], counts[1], counts[2], counts[3]);
}

}  // namespace
}  // namespace gm
