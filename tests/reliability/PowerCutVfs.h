#pragma once
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace gm::test {

// An SQLite VFS over the real one that knows, for every file, what a sync
// has made durable. At a chosen write or truncation it "cuts the power":
// every file goes back to what was last synced plus a random part of what
// was written since, as a disk that reorders and tears writes may leave it
// (each unsynced write dropped, kept, or kept in some of its 512-byte
// sectors only), the shared-memory index goes, and the process ends on the
// spot. It can also play a full disk. Meant for a child process of a test:
// install() makes it the default VFS.
class PowerCutVfs {
 public:
  static PowerCutVfs& instance() {
    static PowerCutVfs vfs;
    return vfs;
  }

  void install() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "powercut";
    vfs_.szOsFile = static_cast<int>(sizeof(File));
    vfs_.pAppData = this;
    vfs_.xOpen = open;
    vfs_.xDelete = remove;
    sqlite3_vfs_register(&vfs_, 1);
  }
  // The cut comes at this write or truncation (counted from install); 0:
  // never. What survives is drawn from `seed`. When `report` is given, the
  // cut writes what it did there as one negative number, -1 - CutFlags.
  void cutAtWrite(long write, unsigned seed = 1, FILE* report = nullptr) {
    cutAt_ = write;
    random_.seed(seed);
    report_ = report;
  }
  enum CutFlags {
    kTornWrite = 1,     // a write reached the disk in some of its sectors and not in others
    kInCheckpoint = 2,  // the cut fell among writes of the log into the main file
    kInLogRestart = 4,  // the log's truncation or new header was not yet synced
  };
  void setDiskFull(bool full) { full_ = full; }
  // The process's exit code when the cut comes.
  static constexpr int kCutExitCode = 42;

 private:
  // For a truncation, offset holds the new size and data stays empty.
  struct Pending {
    bool truncate;
    sqlite3_int64 offset;
    std::string data;
  };
  // With bytes "abc" and a pending write of "d" at 3, a read gives "abcd" but a cut leaves "abc".
  struct Durable {
    std::string bytes;
    std::vector<Pending> pending;
  };
  // SQLite hands this around as a sqlite3_file*, so base must stay the first member. The memory is
  // raw and no constructor runs on it, which is why the path is a pointer that xClose deletes.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
    std::string* path;
  };

  static PowerCutVfs& self(sqlite3_vfs* vfs) { return *static_cast<PowerCutVfs*>(vfs->pAppData); }
  static File& file(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }

  static std::string readWhole(const char* path) {
    std::string bytes;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
  }

  static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    PowerCutVfs& me = self(vfs);
    File& mine = file(f);
    // Null methods tell SQLite not to call xClose if the open fails.
    mine.base.pMethods = nullptr;
    mine.real = static_cast<sqlite3_file*>(std::calloc(1, static_cast<std::size_t>(me.real_->szOsFile)));
    // The real VFS is passed itself, not vfs, whose pAppData now points to this class.
    const int rc = me.real_->xOpen(me.real_, name, mine.real, flags, outFlags);
    if (rc != SQLITE_OK) {
      std::free(mine.real);
      return rc;
    }
    mine.path = new std::string(name ? name : "");
    {
      std::lock_guard lock(me.mutex_);
      // Only the first open of a path reads the disk. A later open would otherwise take writes
      // that were never synced for durable ones.
      if (name != nullptr && me.files_.count(*mine.path) == 0) me.files_[*mine.path].bytes = readWhole(name);
    }
    static sqlite3_io_methods methods = makeMethods();
    mine.base.pMethods = &methods;
    return SQLITE_OK;
  }

  static int remove(sqlite3_vfs* vfs, const char* name, int syncDir) {
    PowerCutVfs& me = self(vfs);
    {
      std::lock_guard lock(me.mutex_);
      me.files_.erase(name);  // a deletion counts as durable at once
    }
    return me.real_->xDelete(me.real_, name, syncDir);
  }

  static sqlite3_io_methods makeMethods() {
    sqlite3_io_methods m{};
    m.iVersion = 2;
    m.xClose = [](sqlite3_file* f) {
      File& mine = file(f);
      const int rc = mine.real->pMethods->xClose(mine.real);
      std::free(mine.real);
      delete mine.path;
      return rc;
    };
    m.xRead = [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
      return file(f).real->pMethods->xRead(file(f).real, out, n, at);
    };
    m.xWrite = [](sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
      PowerCutVfs& me = instance();
      {
        std::lock_guard lock(me.mutex_);
        if (++me.writes_ == me.cutAt_) me.cut(*file(f).path, at == 0);
        if (me.full_) return SQLITE_FULL;
        me.files_[*file(f).path].pending.push_back(
            Pending{false, at, std::string(static_cast<const char*>(data), static_cast<std::size_t>(n))});
      }
      return file(f).real->pMethods->xWrite(file(f).real, data, n, at);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      {
        PowerCutVfs& me = instance();
        std::lock_guard lock(me.mutex_);
        if (++me.writes_ == me.cutAt_) me.cut(*file(f).path, true);
        me.files_[*file(f).path].pending.push_back(Pending{true, size, {}});
      }
      return file(f).real->pMethods->xTruncate(file(f).real, size);
    };
    // No real sync: what is durable is what this VFS says it is.
    m.xSync = [](sqlite3_file* f, int) {
      std::lock_guard lock(instance().mutex_);
      Durable& d = instance().files_[*file(f).path];
      for (const Pending& p : d.pending) apply(d.bytes, p);
      d.pending.clear();
      return SQLITE_OK;
    };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return file(f).real->pMethods->xFileSize(file(f).real, size);
    };
    m.xLock = [](sqlite3_file* f, int level) { return file(f).real->pMethods->xLock(file(f).real, level); };
    m.xUnlock = [](sqlite3_file* f, int level) { return file(f).real->pMethods->xUnlock(file(f).real, level); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return file(f).real->pMethods->xCheckReservedLock(file(f).real, out);
    };
    m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return file(f).real->pMethods->xFileControl(file(f).real, op, arg);
    };
    m.xSectorSize = [](sqlite3_file* f) { return file(f).real->pMethods->xSectorSize(file(f).real); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) {
      return file(f).real->pMethods->xDeviceCharacteristics(file(f).real);
    };
    m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return file(f).real->pMethods->xShmMap(file(f).real, page, size, extend, out);
    };
    m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return file(f).real->pMethods->xShmLock(file(f).real, offset, n, flags);
    };
    m.xShmBarrier = [](sqlite3_file* f) { file(f).real->pMethods->xShmBarrier(file(f).real); };
    m.xShmUnmap = [](sqlite3_file* f, int drop) { return file(f).real->pMethods->xShmUnmap(file(f).real, drop); };
    return m;
  }

  static void apply(std::string& bytes, const Pending& p) {
    const auto at = static_cast<std::size_t>(p.offset);
    if (p.truncate) {
      bytes.resize(at);
      return;
    }
    // A write past the end leaves a gap of zeros: 3 bytes at offset 6 of a 4-byte file make it 9
    // long, with bytes 4 and 5 zero.
    if (bytes.size() < at + p.data.size()) bytes.resize(at + p.data.size());
    std::memcpy(bytes.data() + at, p.data.data(), p.data.size());
  }

  static bool isLog(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, "-wal") == 0;
  }
  static bool isMainFile(const std::string& path) { return !isLog(path) && path.find("-journal") == std::string::npos; }

  // What of one unsynced write reaches the disk; sets kTornWrite when only some of its sectors do.
  void keepPartOf(std::string& bytes, const Pending& p, int& flags) {
    constexpr std::size_t kSector = 512;
    const unsigned choice = random_() % 3;
    if (choice == 0) return;
    if (p.truncate || choice == 1) {
      apply(bytes, p);
      return;
    }
    bool kept = false, dropped = false;
    for (std::size_t at = 0; at < p.data.size(); at += kSector) {
      if (random_() % 2 == 0) {
        dropped = true;
        continue;
      }
      kept = true;
      apply(bytes, Pending{false, p.offset + static_cast<sqlite3_int64>(at), p.data.substr(at, kSector)});
    }
    if (kept && dropped) flags |= kTornWrite;
  }

  // `restarting`: the write cut short is a truncation or a write at the start of its file.
  int describe(const std::string& cutPath, bool restarting) const {
    int flags = isLog(cutPath) && restarting ? kInLogRestart : 0;
    for (const auto& [path, durable] : files_) {
      if (isMainFile(path) && path == cutPath && files_.count(path + "-wal") != 0) flags |= kInCheckpoint;
      if (!isLog(path)) continue;
      for (const Pending& p : durable.pending) flags |= p.truncate || p.offset == 0 ? kInLogRestart : 0;
    }
    return flags;
  }

  // Every file back to its last synced bytes plus a random part of the rest, then gone, mid-write.
  [[noreturn]] void cut(const std::string& cutPath, bool restarting) {
    int flags = describe(cutPath, restarting);
    for (auto& [path, durable] : files_) {
      std::string bytes = durable.bytes;
      for (const Pending& p : durable.pending) keepPartOf(bytes, p, flags);
      const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
      if (fd >= 0) {
        (void)!::write(fd, bytes.data(), bytes.size());
        ::close(fd);
      }
      if (isLog(path)) ::unlink((path.substr(0, path.size() - 4) + "-shm").c_str());
    }
    if (report_ != nullptr) std::fprintf(report_, "%d\n", -1 - flags);
    std::_Exit(kCutExitCode);
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  std::mutex mutex_;
  std::map<std::string, Durable> files_;
  long writes_ = 0;
  long cutAt_ = 0;
  bool full_ = false;
  std::mt19937 random_;
  FILE* report_ = nullptr;
};

}  // namespace gm::test
