/*
 * Checks that a preference store keeps each round it reported as saved when its process is killed,
 * loses power or meets a full disk. A child process does the writing and reports through a pipe;
 * the parent reads the reports, waits for the end and opens the same file again to compare. In the
 * kill and power-cut tests the store lives on from cycle to cycle, so each cycle also starts from
 * what the last crash left. The fault-injecting VFS is installed in the child alone, and the
 * parent reopens with the normal one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "platform/core/LogCapture.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"
#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/PowerCutVfs.h"
#include "tests/reliability/StressScale.h"

namespace gm {
namespace {

std::filesystem::path storeIn(const test::TempFolder& folder) { return folder.path() / PreferenceStore::kFileName; }

// Each round writes three values of the same round in one frame; a saved
// round is reported to the parent once save() said it is durable.
void writeRounds(const std::filesystem::path& file, FILE* report, int rounds,
                 PreferenceWriter::CommitMode mode = PreferenceWriter::kDefaultMode) {
  auto prefs = Preferences::openFile(file, mode);
  // Goes on from the round in the store, so numbers keep rising across crashes and a lower number
  // after a reopen means a loss.
  const int first = prefs->getInt("round") + 1;
  for (int round = first; round < first + rounds; ++round) {
    prefs->setInt("round", round);
    // The dots make the value's length change from round to round, from 0 to 96 of them: round 100
    // gets three. reopen() builds the same text to compare.
    prefs->setString("name", "round " + std::to_string(round) + std::string(static_cast<std::size_t>(round % 97), '.'));
    prefs->setFloat("half", static_cast<float>(round) / 2.0f);
    // Rounds 3, 6, 9 and so on are never reported, so losing one is no failure, but it must still
    // vanish or survive as a whole.
    if (round % 3 == 0) {
      prefs->flushFrame();  // a frame that ends without a save
      continue;
    }
    if (prefs->save()) std::fprintf(report, "%d\n", round);
  }
}

struct Reopened {
  bool opened = false;  // with no error line
  int round = 0;
  bool consistent = false;  // the three values belong to the same round
};

Reopened reopen(const std::filesystem::path& file) {
  // Must exist before the store is opened, or lines logged during the open would be missed.
  LogCapture log;
  auto prefs = Preferences::openFile(file);
  Reopened r;
  r.opened = prefs->persistent() && log.lines().empty();
  r.round = prefs->getInt("round");
  const std::string name =
      "round " + std::to_string(r.round) + std::string(static_cast<std::size_t>(r.round % 97), '.');
  // Round 0 means that nothing was committed yet, so the name must be missing too. Otherwise all
  // three values have to match; halves of such small numbers are exact in a float, so == is fine.
  r.consistent = r.round == 0 ? !prefs->hasKey("name")
                              : prefs->getString("name") == name && prefs->getFloat("half") == r.round / 2.0f;
  return r;
}

TEST(StoreDurability, KillNineDuringSavesLosesNoSavedRound) {
  test::TempFolder folder;
  const int cycles = test::stressScaled(60);
  std::mt19937 random(9);
  int losses = 0, badOpens = 0, inconsistent = 0;
  long saved = 0;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    // From 1 to 12 reports are awaited before the kill. The child has 1000 rounds to write, so it
    // is normally still busy when the kill comes.
    const int killAfter = 1 + static_cast<int>(random() % 12);
    test::ChildProcess child([&](FILE* report) { writeRounds(storeIn(folder), report, 1000); });
    ASSERT_TRUE(child.started());
    // Starts at what the last cycle left, so a child that dies before its first report must still
    // not lose older rounds.
    long round = 0, lastSaved = saved;
    for (int seen = 0; seen < killAfter && child.next(round); ++seen) lastSaved = round;
    // Reports sent before the kill may still be in the pipe. They are promises too, so the loop
    // after it drains them.
    child.killNow();
    while (child.next(round)) lastSaved = round;
    child.wait();
    const Reopened r = reopen(storeIn(folder));
    // A higher round than the last report is no loss: the kill can fall between the commit and its
    // report, or after a round that is not reported.
    losses += r.round < lastSaved ? 1 : 0;
    badOpens += r.opened ? 0 : 1;
    inconsistent += r.consistent ? 0 : 1;
    // The next cycle is measured from what is really on disk, so one loss isn't counted again.
    saved = r.round;
  }
  std::printf("kill -9: %d cycles, %d losses, %d stores that failed to open, %d torn rounds\n", cycles, losses,
              badOpens, inconsistent);
  RecordProperty("kill9_cycles", cycles);
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(badOpens, 0);
  EXPECT_EQ(inconsistent, 0);
}

// On the writer's thread, and at the end of the frame as where there are no threads.
class PowerCut : public ::testing::TestWithParam<PreferenceWriter::CommitMode> {};

TEST_P(PowerCut, APowerCutAtAnyWriteLosesNoSavedRoundAndEveryStoreOpens) {
  test::TempFolder folder;
  const int cuts = test::stressScaled(200);
  std::mt19937 random(5);
  int losses = 0, badOpens = 0, inconsistent = 0, cutsMade = 0;
  long saved = 0;
  for (int cycle = 0; cycle < cuts; ++cycle) {
    // From 1 to 150, so cuts fall in the opening of the store as well as in later commits.
    const long cutAt = 1 + static_cast<long>(random() % 150);
    test::ChildProcess child([&](FILE* report) {
      // Has to come before writeRounds() opens the store, since a database keeps the VFS it was
      // opened with.
      test::PowerCutVfs::instance().install();
      test::PowerCutVfs::instance().cutAtWrite(cutAt);
      writeRounds(storeIn(folder), report, 1000, GetParam());  // far more writes than the cut lets happen
    });
    ASSERT_TRUE(child.started());
    long round = 0, lastSaved = saved;
    while (child.next(round)) lastSaved = round;
    // Any other exit code means the child ended without reaching its cut.
    cutsMade += child.wait() == test::PowerCutVfs::kCutExitCode ? 1 : 0;
    const Reopened r = reopen(storeIn(folder));
    losses += r.round < lastSaved ? 1 : 0;
    badOpens += r.opened ? 0 : 1;
    inconsistent += r.consistent ? 0 : 1;
    saved = r.round;
  }
  std::printf("power cut: %d cycles (%d cut mid-write), %d losses, %d stores that failed to open, %d torn rounds\n",
              cuts, cutsMade, losses, badOpens, inconsistent);
  // Without this, a cycle that was never cut would pass and prove nothing.
  EXPECT_EQ(cutsMade, cuts);
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(badOpens, 0);
  EXPECT_EQ(inconsistent, 0);
}

INSTANTIATE_TEST_SUITE_P(CommitModes, PowerCut,
                         ::testing::Values(PreferenceWriter::CommitMode::OwnThread,
                                           PreferenceWriter::CommitMode::EndOfFrame),
                         [](const auto& info) {
                           // Names each run by its mode in the test output, where the default
                           // would be a bare index.
                           return info.param == PreferenceWriter::CommitMode::OwnThread ? "OwnThread" : "EndOfFrame";
                         });

TEST(StoreDurability, AFullDiskIsRetriedByItselfAndSavingResumesWhenThereIsRoom) {
  test::TempFolder folder;
  test::ChildProcess child([&](FILE* report) {
    test::PowerCutVfs& vfs = test::PowerCutVfs::instance();
    vfs.install();
    LogCapture log;
    auto prefs = Preferences::openFile(storeIn(folder));
    prefs->setInt("round", 1);
    std::fprintf(report, "%d\n", prefs->save() ? 1 : 0);
    // From here each write of the store fails, so the next save() has to answer false.
    vfs.setDiskFull(true);
    prefs->setInt("round", 2);
    std::fprintf(report, "%d\n", prefs->save() ? 1 : 0);
    prefs->setInt("round", 3);
    prefs->flushFrame();  // no save: only the writer's own retries can commit it
    vfs.setDiskFull(false);
    // The first retries come within a second or so; wait for the writer, never for a clock.
    for (int i = 0; i < 400 && !prefs->persistent(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // The wait above gives up after 400 rounds of 25 ms, about 10 s, so a writer that never
    // recovers shows up here as a 0.
    std::fprintf(report, "%d\n", prefs->persistent() ? 1 : 0);
    std::fprintf(report, "%d\n", static_cast<int>(log.lines().size()));
    std::fprintf(report, "%d\n", log.containsError("works again") ? 1 : 0);
    // Leaves without running destructors, so the store isn't closed and a commit at closing can't
    // stand in for the retry. Round 3 has to be on disk by now.
    std::_Exit(0);
  });
  // Each value starts as one the checks below reject.
  long firstSave = 0, fullSave = 1, recovered = 0, lines = 0, saidAgain = 0;
  // The reads must keep the order in which the child prints.
  ASSERT_TRUE(child.next(firstSave) && child.next(fullSave) && child.next(recovered) && child.next(lines) &&
              child.next(saidAgain));
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(firstSave, 1);
  EXPECT_EQ(fullSave, 0);
  EXPECT_EQ(recovered, 1);
  EXPECT_EQ(lines, 2);  // the failure and the recovery, once each
  EXPECT_EQ(saidAgain, 1);
  EXPECT_EQ(reopen(storeIn(folder)).round, 3);
}

TEST(StoreDurability, WithoutAThreadAFullDiskIsRetriedAtTheEndOfALaterFrameAndAtOnceBySave) {
  test::TempFolder folder;
  test::ChildProcess child([&](FILE* report) {
    test::PowerCutVfs& vfs = test::PowerCutVfs::instance();
    vfs.install();
    LogCapture log;
    auto prefs = Preferences::openFile(storeIn(folder), PreferenceWriter::CommitMode::EndOfFrame);
    prefs->setInt("round", 1);
    prefs->flushFrame();
    // No save() was called; the one commit must come from the end of the frame itself.
    std::fprintf(report, "%d\n", static_cast<int>(prefs->commitsOnDisk()));  // on disk when the frame ends
    vfs.setDiskFull(true);
    prefs->setInt("round", 2);
    prefs->flushFrame();
    std::fprintf(report, "%d\n", prefs->save() ? 1 : 0);
    vfs.setDiskFull(false);
    // Well inside the first retry pause: only the save's own attempt can commit it.
    std::fprintf(report, "%d\n", prefs->save() ? 1 : 0);
    // A second outage, this time ended by frames alone without a save().
    vfs.setDiskFull(true);
    prefs->setInt("round", 3);
    prefs->flushFrame();
    vfs.setDiskFull(false);
    // Frames go on with nothing new to hand over; one of them retries once the pause is over.
    for (int i = 0; i < 400 && !prefs->persistent(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      // With no writer thread, time alone changes nothing; the retry needs a call to run in, so
      // the loop keeps ending frames while it waits.
      prefs->flushFrame();
    }
    std::fprintf(report, "%d\n", prefs->persistent() ? 1 : 0);
    std::fprintf(report, "%d\n", static_cast<int>(log.lines().size()));
    std::_Exit(0);
  });
  long firstFrame = 0, fullSave = 1, saveAfterRoom = 0, retried = 0, lines = 0;
  ASSERT_TRUE(child.next(firstFrame) && child.next(fullSave) && child.next(saveAfterRoom) && child.next(retried) &&
              child.next(lines));
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(firstFrame, 1);
  EXPECT_EQ(fullSave, 0);
  EXPECT_EQ(saveAfterRoom, 1);
  EXPECT_EQ(retried, 1);
  EXPECT_EQ(lines, 4);  // each outage and each recovery, once
  // The last round was set during the outage and must have been kept until there was room.
  EXPECT_EQ(reopen(storeIn(folder)).round, 3);
}

}  // namespace
}  // namespace gm
