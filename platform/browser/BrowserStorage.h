#pragma once
#include <string>

namespace gm {

// The lasting part of the browser's file system: a folder kept in the page's
// IndexedDB (emscripten's IDBFS). Its files live in memory while the page
// runs; load() reads them back from IndexedDB, flush() writes the changes
// there. Both finish later, in the browser's own time. Browser build only.
class BrowserStorage {
 public:
  // Each game's folder is a folder of its own below this one.
  static constexpr const char* kRoot = "/saved";

  // Mounts the folder (one IndexedDB database each) and starts reading it
  // back; also flushes whenever the page is hidden or left, since a closed
  // tab runs no more frames. Another tab with the same folder open holds
  // the folder's lock: this one waits for it, so two pages never write over
  // each other's saves.
  static void load(const std::string& folder);
  // True once the saved files are in place (or could not be read: play then
  // goes on in memory, which the console says).
  static bool loaded();
  // Writes what changed to IndexedDB. One write runs at a time; a flush asked
  // for meanwhile starts when it ends, so the last state always lands.
  static void flush();
};

}  // namespace gm
