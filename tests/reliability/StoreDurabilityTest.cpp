/*
 * Runs the store in child processes that are killed, lose power in the middle of a write or find
 * the disk full, and then reopens the file in the parent to see what survived. A child reports a
 * round only after save() succeeded, so the parent knows the lowest round that must still be
 * there. The cycles of a test share one store file, and each continues from the round the previous
 * one left. A run with the journal off shows that the power cuts can reveal lost or mixed saves.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "platform/core/LogCapture.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"
#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/PowerCutVfs.h"
#include "tests/reliability/RoundWorkload.h"
#include "tests/reliability/StressScale.h"

namespace gm {
namespace {

std::filesystem::path storeIn(const test::TempFolder& folder) { return folder.path() / PreferenceStore::kFileName; }

// A saved round is reported to the parent once save() said it is durable;
// every third round ends its frame without a save.
void writeRounds(const std::filesystem::path& file, FILE* report, int rounds,
                 PreferenceWriter::CommitMode mode = PreferenceWriter::kDefaultMode) {
  auto prefs = Preferences::openFile(file, mode);
  // Numbering continues from what the file holds: if round 41 is read back, this run starts with
  // 42.
  const int first = prefs->getInt("round") + 1;
  for (int round = first; round < first + rounds; ++round) {
    test::RoundWorkload::write(*prefs, round);
    if (round % 3 == 0) {
      // Such a round is not reported, so it may be lost or may survive; a reopened store can
      // therefore be ahead of the last report but never behind it.
      prefs->flushFrame();  // a frame that ends without a save
      continue;
    }
    if (prefs->save()) std::fprintf(report, "%d\n", round);
  }
}

struct Reopened {
  bool opened = false;  // with no error line
  int round = 0;
  bool consistent = false;  // every value belongs to the round read back
};

// Opens the file as a fresh start would and gathers the verdict. The log capture comes first,
// because one captured line during the opening already counts as a failed open.
Reopened reopen(const std::filesystem::path& file) {
  LogCapture log;
  auto prefs = Preferences::openFile(file);
  Reopened r;
  r.opened = prefs->persistent() && log.lines().empty();
  r.round = prefs->getInt("round");
  r.consistent = test::RoundWorkload::consistent(*prefs);
  return r;
}

TEST(StoreDurability, KillNineDuringSavesLosesNoSavedRound) {
  test::TempFolder folder;
  const int cycles = test::stressScaled(60);
  std::mt19937 random(9);
  int losses = 0, badOpens = 0, inconsistent = 0;
  long saved = 0;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    // Between 1 and 12 reports are read before the kill, so it lands at varying points of the
    // work.
    const int killAfter = 1 + static_cast<int>(random() % 12);
    test::ChildProcess child([&](FILE* report) { writeRounds(storeIn(folder), report, 1000); });
    ASSERT_TRUE(child.started());
    // The bound starts at the round read back last time: what was once on disk must not vanish,
    // even if this child reports nothing.
    long round = 0, lastSaved = saved;
    for (int seen = 0; seen < killAfter && child.next(round); ++seen) lastSaved = round;
    // Reports sent before the kill may still be waiting to be read. They count as saved, so they
    // are drained before the store is judged.
    child.killNow();
    while (child.next(round)) lastSaved = round;
    child.wait();
    const Reopened r = reopen(storeIn(folder));
    losses += r.round < lastSaved ? 1 : 0;
    badOpens += r.opened ? 0 : 1;
    inconsistent += r.consistent ? 0 : 1;
    saved = r.round;
  }
  std::printf("kill -9: %d cycles, %d losses, %d stores that failed to open, %d torn rounds\n", cycles, losses,
              badOpens, inconsistent);
  RecordProperty("kill9_cycles", cycles);
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(badOpens, 0);
  EXPECT_EQ(inconsistent, 0);
}

// The store as it is but with no journal at all: its commits are not atomic.
int withTheJournalOff(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_exec(db, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr);
  // From here on the store's own attempts to choose a journal mode do nothing, while merely asking
  // for the mode is allowed.
  sqlite3_set_authorizer(
      db,
      [](void*, int action, const char* pragma, const char* value, const char*, const char*) {
        const bool setsJournal =
            action == SQLITE_PRAGMA && value != nullptr && std::string_view(pragma) == "journal_mode";
        return setsJournal ? SQLITE_IGNORE : SQLITE_OK;
      },
      nullptr);
  return SQLITE_OK;
}

struct CutFigures {
  int cuts = 0, cutsMade = 0, torn = 0, inCheckpoint = 0, inLogRestart = 0;
  int losses = 0, badOpens = 0, inconsistent = 0;
  // One cut can count more than once, for example as a loss and as a mixed round.
  int failures() const { return losses + badOpens + inconsistent; }
  void print(const char* store) const {
    std::printf(
        "power cut, %s: %d cuts (%d mid-write), %d with a torn write, %d inside a checkpoint, %d inside a log "
        "restart: %d losses, %d stores that failed to open, %d mixed rounds\n",
        store, cuts, cutsMade, torn, inCheckpoint, inLogRestart, losses, badOpens, inconsistent);
  }
};

// Makes the given number of cuts on one store, each in a new child, and sums up what the reopened
// store shows.
CutFigures cutThePower(int cuts, PreferenceWriter::CommitMode mode, bool journalOff) {
  test::TempFolder folder;
  std::mt19937 random(5);
  CutFigures figures;
  figures.cuts = cuts;
  long saved = 0;
  for (int cycle = 0; cycle < cuts; ++cycle) {
    const long cutAt = 1 + static_cast<long>(random() % 400);
    // Position and seed are drawn in the parent, so the sequence of cuts is the same in each run.
    const unsigned seed = static_cast<unsigned>(random());
    test::ChildProcess child([&](FILE* report) {
      // The extension and the file layer are set up in the child only; the parent reopens the
      // store with plain SQLite.
      if (journalOff) sqlite3_auto_extension(reinterpret_cast<void (*)()>(withTheJournalOff));
      test::PowerCutVfs::instance().install();
      test::PowerCutVfs::instance().cutAtWrite(cutAt, seed, report);
      writeRounds(storeIn(folder), report, 100000, mode);  // far more writes than the cut lets happen
    });
    // Returning early leaves cutsMade below cuts, which fails the callers' check.
    if (!child.started()) return figures;
    long value = 0, lastSaved = saved;
    while (child.next(value)) {
      if (value > 0) lastSaved = value;
      if (value >= 0) continue;
      // Positive reports are saved rounds and negative ones describe the cut, shifted by one so
      // that no flags at all is still negative: flags 0 arrives as -1 and flags 5 as -6.
      const long flags = -1 - value;
      figures.torn += flags & test::PowerCutVfs::kTornWrite ? 1 : 0;
      figures.inCheckpoint += flags & test::PowerCutVfs::kInCheckpoint ? 1 : 0;
      figures.inLogRestart += flags & test::PowerCutVfs::kInLogRestart ? 1 : 0;
    }
    // Only a child that ended through the cut itself counts, not one that finished or failed in
    // another way.
    figures.cutsMade += child.wait() == test::PowerCutVfs::kCutExitCode ? 1 : 0;
    const Reopened r = reopen(storeIn(folder));
    figures.losses += r.round < lastSaved ? 1 : 0;
    figures.badOpens += r.opened ? 0 : 1;
    figures.inconsistent += r.consistent ? 0 : 1;
    saved = r.round;
  }
  return figures;
}

// On the writer's thread, and at the end of the frame as where there are no threads.
class PowerCut : public ::testing::TestWithParam<PreferenceWriter::CommitMode> {};

TEST_P(PowerCut, APowerCutAtAnyWriteLosesNoSavedRoundAndEveryStoreOpens) {
  const CutFigures figures = cutThePower(test::stressScaled(200), GetParam(), false);
  figures.print("the store");
  RecordProperty("power_cuts", figures.cuts);
  EXPECT_EQ(figures.cutsMade, figures.cuts);
  // These three make sure the cuts reached the delicate moments; without them a run that missed
  // those moments would pass and prove little.
  EXPECT_GT(figures.torn, 0);
  EXPECT_GT(figures.inCheckpoint, 0);
  EXPECT_GT(figures.inLogRestart, 0);
  EXPECT_EQ(figures.losses, 0);
  EXPECT_EQ(figures.badOpens, 0);
  EXPECT_EQ(figures.inconsistent, 0);
}

INSTANTIATE_TEST_SUITE_P(CommitModes, PowerCut,
                         ::testing::Values(PreferenceWriter::CommitMode::OwnThread,
                                           PreferenceWriter::CommitMode::EndOfFrame),
                         [](const auto& info) {
                           return info.param == PreferenceWriter::CommitMode::OwnThread ? "OwnThread" : "EndOfFrame";
                         });

// The same cuts catch a store whose commits are not atomic.
TEST(StoreDurability, WithTheJournalOffThePowerCutsLoseOrMixSaves) {
  const CutFigures figures = cutThePower(test::stressScaled(60), PreferenceWriter::kDefaultMode, true);
  figures.print("the journal off");
  EXPECT_EQ(figures.cutsMade, figures.cuts);
  EXPECT_GT(figures.failures(), 0);
}

TEST(StoreDurability, AFullDiskIsRetriedByItselfAndSavingResumesWhenThereIsRoom) {
  test::TempFolder folder;
  test::ChildProcess child([&](FILE* report) {
    test::PowerCutVfs& vfs = test::PowerCutVfs::instance();
    vfs.install();
    LogCapture log;
    auto prefs = Preferences::openFile(storeIn(folder));
    prefs->setInt("round", 1);
    std::fprintf(report, "%d\n", prefs->save() ? 1 : 0);
    vfs.setDiskFull(true);
    prefs->setInt("round", 2);
    std::fprintf(report, "%d\n", prefs->save() ? 1 : 0);
    prefs->setInt("round", 3);
    prefs->flushFrame();  // no save: only the writer's own retries can commit it
    vfs.setDiskFull(false);
    // The first retries come within a second or so; wait for the writer, never for a clock.
    for (int i = 0; i < 400 && !prefs->persistent(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::fprintf(report, "%d\n", prefs->persistent() ? 1 : 0);
    std::fprintf(report, "%d\n", static_cast<int>(log.lines().size()));
    std::fprintf(report, "%d\n", log.containsError("works again") ? 1 : 0);
    // Leaving without destructors means that round 3 can be on disk only through the retries, not
    // through a last commit while closing.
    std::_Exit(0);
  });
  // The starting values are the opposite of what is expected, so a value that was not read cannot
  // pass by chance.
  long firstSave = 0, fullSave = 1, recovered = 0, lines = 0, saidAgain = 0;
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
    // In this mode nothing works in the background, so a commit can happen only inside
    // flushFrame() or save().
    auto prefs = Preferences::openFile(storeIn(folder), PreferenceWriter::CommitMode::EndOfFrame);
    prefs->setInt("round", 1);
    prefs->flushFrame();
    std::fprintf(report, "%d\n", static_cast<int>(prefs->commitsOnDisk()));  // on disk when the frame ends
    vfs.setDiskFull(true);
    prefs->setInt("round", 2);
    prefs->flushFrame();
    // The disk is still full, so this save must report failure rather than count round 2 as
    // stored.
    std::fprintf(report, "%d\n", prefs->save() ? 1 : 0);
    vfs.setDiskFull(false);
    // Well inside the first retry pause: only the save's own attempt can commit it.
    std::fprintf(report, "%d\n", prefs->save() ? 1 : 0);
    vfs.setDiskFull(true);
    prefs->setInt("round", 3);
    prefs->flushFrame();
    vfs.setDiskFull(false);
    // Frames go on with nothing new to hand over; one of them retries once the pause is over.
    for (int i = 0; i < 400 && !prefs->persistent(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      // The empty frame is what gives the store a chance to retry; sleeping alone would change
      // nothing here.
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
  // The disk fills up twice, and each time gives one line for the failure and one for the
  // recovery: 2 * 2 = 4.
  EXPECT_EQ(lines, 4);  // each outage and each recovery, once
  EXPECT_EQ(reopen(storeIn(folder)).round, 3);
}

}  // namespace
}  // namespace gm
