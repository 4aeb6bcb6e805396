/*
 * Mounts a folder through IDBFS and copies it between memory and IndexedDB with FS.syncfs, whose
 * callbacks run later. load() asks for a browser lock named after the folder where locks exist,
 * then reads the files back and sets loaded. Until that flag is set flush() does nothing, so a
 * folder not yet read cannot overwrite the saved one. The flags live in Module.gravmoorStorage,
 * which the C++ methods reach through the EM_JS functions.
 */
#include "platform/browser/BrowserStorage.h"

#include <emscripten.h>

// Outside any namespace: emscripten binds these by their C names.
// clang-format off
EM_JS(void, gravmoor_mount_saved_folder, (const char* path), {
  var folder = UTF8ToString(path);
  var store = Module.gravmoorStorage = { loaded: false, writing: false, again: false, failureSaid: false };
  var failed = function (what, error) {
    if (store.failureSaid) return;
    store.failureSaid = true;
    console.error('[error] Storage: cannot ' + what + ' IndexedDB (' + error +
                  '); saved data lasts only while this page is open');
  };
  store.flush = function () {
    if (!store.loaded) return;
    // However many flushes arrive during a write, they add up to one more write after it.
    if (store.writing) { store.again = true; return; }
    store.writing = true;
    FS.syncfs(false, function (error) {
      store.writing = false;
      if (error) failed('write to', error);
      if (store.again) { store.again = false; store.flush(); }
    });
  };
  try { FS.mkdirTree(folder); } catch (e) {}
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    failed('use', e);
    // Set on failure too, so a caller waiting for loaded() is not held up for good.
    store.loaded = true;
    return;
  }
  var readBack = function () {
    FS.syncfs(true, function (error) {
      if (error) failed('read from', error);
      store.loaded = true;
    });
  };
  if (!navigator.locks) {
    readBack();
    return;
  }
  // Held until the page goes; a second tab of the same game waits here.
  var waiting = setTimeout(function () {
    console.log('[debug] Storage: ' + folder + ' is open in another tab of this browser; waiting for it to close');
  }, 1000);
  navigator.locks.request('gravmoor:' + folder, function () {
    clearTimeout(waiting);
    readBack();
    // The browser holds the lock while this promise is pending, and it never settles.
    return new Promise(function () {});
  }).catch(function (error) {
    clearTimeout(waiting);
    console.log('[debug] Storage: no lock between tabs (' + error + ')');
    readBack();
  });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') store.flush();
  });
  window.addEventListener('pagehide', function () { store.flush(); });
});

EM_JS(int, gravmoor_saved_folder_loaded, (), {
  return Module.gravmoorStorage && Module.gravmoorStorage.loaded ? 1 : 0;
});

EM_JS(void, gravmoor_flush_saved_folder, (), {
  if (Module.gravmoorStorage) Module.gravmoorStorage.flush();
});
// clang-format on

namespace gm {

void BrowserStorage::load(const std::string& folder) { gravmoor_mount_saved_folder(folder.c_str()); }

bool BrowserStorage::loaded() { return gravmoor_saved_folder_loaded() != 0; }

void BrowserStorage::flush() { gravmoor_flush_saved_folder(); }

}  // namespace gm
