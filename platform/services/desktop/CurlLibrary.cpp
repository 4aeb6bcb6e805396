/*
 * Binds libcurl at run time with dlopen and dlsym and hands out one table of its functions. get()
 * runs load() on the first call and keeps the outcome, good or bad, for the process, so a failed
 * load is not tried again. The library is never closed, as the table's pointers lead into it.
 */
#include "platform/services/desktop/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace gm {
namespace {

// The library's name as the system's loader knows it: the one its packages
// have installed since 2006.
constexpr const char* kLibraryName = "libcurl.so.4";

// Function is deduced from the pointer passed as out, so the cast takes its type from there.
template <class Function>
bool find(void* library, const char* name, Function& out, std::string& error) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  if (out == nullptr && error.empty()) error = std::string(kLibraryName) + " has no " + name;
  return out != nullptr;
}

struct Loaded {
  CurlLibrary functions{};
  bool ok = false;
  std::string error;
};

Loaded load() {
  Loaded loaded;
  // RTLD_NOW makes an unresolved symbol fail here, not at a later call; RTLD_LOCAL keeps libcurl's
  // symbols out of other libraries' lookups.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    loaded.error = std::string("cannot load ") + kLibraryName + (why ? std::string(": ") + why : std::string());
    return loaded;
  }
  CURLcode (*globalInit)(long) = nullptr;
  CurlLibrary& f = loaded.functions;
  std::string& e = loaded.error;
  // The chain stops at the first missing name; the table is then partly filled, and ok stays false
  // so get() does not hand it out.
  const bool found = find(library, "curl_global_init", globalInit, e) &&
                     find(library, "curl_easy_setopt", f.easySetopt, e) &&
                     find(library, "curl_easy_getinfo", f.easyGetinfo, e) &&
                     find(library, "curl_easy_init", f.easyInit, e) &&
                     find(library, "curl_easy_cleanup", f.easyCleanup, e) &&
                     find(library, "curl_easy_strerror", f.easyStrerror, e) &&
                     find(library, "curl_multi_init", f.multiInit, e) &&
                     find(library, "curl_multi_add_handle", f.multiAddHandle, e) &&
                     find(library, "curl_multi_remove_handle", f.multiRemoveHandle, e) &&
                     find(library, "curl_multi_perform", f.multiPerform, e) &&
                     find(library, "curl_multi_info_read", f.multiInfoRead, e) &&
                     find(library, "curl_multi_poll", f.multiPoll, e) &&
                     find(library, "curl_multi_wakeup", f.multiWakeup, e) &&
                     find(library, "curl_multi_cleanup", f.multiCleanup, e);
  if (!found) return loaded;
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    loaded.error = "libcurl would not start";
    return loaded;
  }
  loaded.ok = true;
  return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::get(std::string& error) {
  // Initialising a local static is thread-safe, so clients made on two threads at once still load
  // it once.
  static const Loaded loaded = load();  // once per process, as libcurl's own start must be
  if (!loaded.ok) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace gm
