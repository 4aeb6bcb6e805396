// Preference writes on the frame thread, the end-of-frame hand-over and save
// latency, each beside a raw baseline measured in the same run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/Preferences.h"

namespace {

using gm::Preferences;

// The lambda runs on the first call only, so every benchmark and the clean-up in main get the same
// folder; each benchmark that opens a database uses its own file name in it.
std::filesystem::path benchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "gravmoor-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs the string's own writable
    // buffer.
    return std::filesystem::path(mkdtemp(pattern.data()));
  }();
  return folder;
}

// With std::equal_to<> as the comparison, is_transparent lets find take a string_view without
// building a std::string for the lookup.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// The count must stay 16: the loops below wrap their index with & 15, and the first benchmark
// divides by 16.0.
const std::array<std::string, 16> kKeys = {"Level",        "UnlockedLevel",    "GameOver",    "Earning",
                                           "TotalEarning", "scoreValue",       "Time",        "tutorial",
                                           "Fail_ads",     "RateUs",           "FirstTime",   "CurrentLevel",
                                           "UnlockLevel",  "isLevelSelection", "IsMusicAuio", "TotalCash"};

// --- a write on the frame thread -------------------------------------------------

void BM_PreferenceSetIntFirstInFrame(benchmark::State& state) {
  // Each key's first write of a frame also lists it for the hand-over: the dearest write.
  // One iteration is 16 such writes, timed together; the frame end between them is not timed.
  auto prefs = Preferences::openFile(benchFolder() / "write.sqlite");
  for (const auto& key : kKeys) prefs->setInt(key, 0);
  // Ends the set-up frame, so the first timed round again meets keys not yet written in its frame.
  prefs->flushFrame();
  int value = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& key : kKeys) prefs->setInt(key, ++value);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    // Without this, every round after the first would time repeat writes within one frame.
    prefs->flushFrame();
  }
  // For example, 1000 iterations totalling 0.0016 s are 1.6e6 ns over 16000 writes, or 100 ns
  // each.
  state.counters["ns_per_write"] = seconds * 1e9 / (static_cast<double>(state.iterations()) * 16.0);
}
BENCHMARK(BM_PreferenceSetIntFirstInFrame)->UseManualTime();

// No flushFrame is called here, so the set-up loop makes each key's first write of the frame and
// the timed loop makes only repeats.
void BM_PreferenceSetIntSameFrame(benchmark::State& state) {
  auto prefs = Preferences::inMemory();
  for (const auto& key : kKeys) prefs->setInt(key, 0);
  int value = 0;
  std::size_t key = 0;
  for (auto _ : state) {
    prefs->setInt(kKeys[key], ++value);
    // Steps through the keys in turn: after 15, 16 & 15 gives 0.
    key = (key + 1) & 15;
  }
}
BENCHMARK(BM_PreferenceSetIntSameFrame);

// One hashed lookup and one int store per iteration, with the same keys and stepping as the
// same-frame benchmark.
void BM_BaselineUnorderedMapWrite(benchmark::State& state) {
  std::unordered_map<std::string, int, StringHash, std::equal_to<>> map;
  for (const auto& key : kKeys) map.emplace(key, 0);
  int value = 0;
  std::size_t key = 0;
  for (auto _ : state) {
    map.find(std::string_view(kKeys[key]))->second = ++value;
    benchmark::DoNotOptimize(map);
    key = (key + 1) & 15;
  }
}
BENCHMARK(BM_BaselineUnorderedMapWrite);

void BM_PreferenceGetInt(benchmark::State& state) {
  auto prefs = Preferences::inMemory();
  for (const auto& key : kKeys) prefs->setInt(key, 7);
  std::size_t key = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(prefs->getInt(kKeys[key]));
    key = (key + 1) & 15;
  }
}
BENCHMARK(BM_PreferenceGetInt);

// --- the end-of-frame hand-over of a frame's changes -----------------------------

void BM_PreferenceHandOver(benchmark::State& state) {
  // 1 or 16, from the Arg calls; at 16 the i & 15 index touches each key exactly once, so this is
  // also the number of distinct keys changed.
  const auto changes = static_cast<std::size_t>(state.range(0));
  auto prefs = Preferences::openFile(benchFolder() / "handover.sqlite");
  int value = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < changes; ++i) prefs->setInt(kKeys[i & 15], ++value);
    // The clock starts after the writes, so only the hand-over is counted.
    const auto start = std::chrono::steady_clock::now();
    prefs->flushFrame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_PreferenceHandOver)->Arg(1)->Arg(16)->UseManualTime();

void BM_BaselineVectorSwapUnderMutex(benchmark::State& state) {
  const auto changes = static_cast<std::size_t>(state.range(0));
  std::mutex mutex;
  std::vector<std::pair<std::string, int>> pending;
  std::vector<std::pair<std::string, int>> queue;
  int value = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < changes; ++i) pending.emplace_back(kKeys[i & 15], ++value);
    const auto start = std::chrono::steady_clock::now();
    {
      std::lock_guard lock(mutex);
      // Swapping exchanges the buffers, so the time under the lock does not grow with the number
      // of changes; nothing else contends for this mutex.
      queue.swap(pending);
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // clear keeps the capacity, so the two buffers alternate and soon need no new allocation for
    // their elements.
    queue.clear();
    pending.clear();
  }
}
BENCHMARK(BM_BaselineVectorSwapUnderMutex)->Arg(1)->Arg(16)->UseManualTime();

// --- save: until everything set so far is durable --------------------------------

void BM_PreferenceSave(benchmark::State& state) {
  auto prefs = Preferences::openFile(benchFolder() / "save.sqlite");
  int value = 0;
  for (auto _ : state) {
    // A new value before each save gives it a change to write.
    prefs->setInt("TotalCash", ++value);
    prefs->save();
  }
}
BENCHMARK(BM_PreferenceSave)->Unit(benchmark::kMicrosecond);

void BM_BaselineRawSqliteTransaction(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open((benchFolder() / "raw.sqlite").c_str(), &db);
  // In WAL mode, synchronous=FULL syncs the log at each commit, so the timed COMMIT includes the
  // wait for the disk.
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
               "CREATE TABLE IF NOT EXISTS t (key TEXT PRIMARY KEY, value)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  // The first step inserts the row and later ones update it, so the table stays at one row however
  // long the run.
  sqlite3_prepare_v2(db, "INSERT INTO t VALUES ('TotalCash', ?1) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  int value = 0;
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // A statement that has been stepped must be reset before it is bound again, or the bind is
    // refused; on the first pass this changes nothing.
    sqlite3_reset(upsert);
    sqlite3_bind_int(upsert, 1, ++value);
    sqlite3_step(upsert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  // The statement goes first, since sqlite3_close refuses to close a connection that still has
  // one.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_BaselineRawSqliteTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  gm::Log::setEcho(false);
  // Initialize takes the library's own flags out of argv, so whatever remains is reported as
  // unrecognized.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  // By now each benchmark has returned and released its database. If none made the folder, this
  // call creates it and removes it again; the error code keeps a failed removal from throwing.
  std::filesystem::remove_all(benchFolder(), ec);
  return 0;
}
