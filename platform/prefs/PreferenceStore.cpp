/*
 * Holds the process's one Preferences object in a function-local static and routes calls to it.
 * Opening destroys the old store, whose destructor saves it, and installs the new one, so
 * references returned earlier dangle after the next open or close.
 */
#include "platform/prefs/PreferenceStore.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/services/Application.h"

namespace gm {
namespace {

std::unique_ptr<Preferences>& current() {
  static std::unique_ptr<Preferences> store;
  return store;
}

Preferences& install(std::unique_ptr<Preferences> store) {
  current().reset();  // the old store commits before the new one reads the file
  current() = std::move(store);
  return *current();
}

}  // namespace

Preferences& PreferenceStore::open(const std::filesystem::path& dataFolder) {
  // install's own reset would come too late here: its argument, openFile, runs first and would
  // read the file before the old store had saved to it.
  current().reset();
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  if (ec) {
    Log::error("Preferences: cannot create the data folder " + dataFolder.string() + " (" + ec.message() +
               "); keeping preferences in memory for this run");
    return install(Preferences::inMemory());
  }
  return install(Preferences::openFile(dataFolder / kFileName));
}

Preferences& PreferenceStore::openInDataFolder() { return open(Application::dataFolder()); }

Preferences& PreferenceStore::openInMemory() { return install(Preferences::inMemory()); }

Preferences& PreferenceStore::openInMemory(const std::vector<PreferenceChange>& seed) {
  return install(Preferences::inMemory(seed));
}

Preferences& PreferenceStore::instance() {
  // Mere reads come through here too, so isOpen is true after the first one.
  if (!current()) current() = Preferences::inMemory();
  return *current();
}

bool PreferenceStore::isOpen() { return current() != nullptr; }

void PreferenceStore::close() { current().reset(); }

void PreferenceStore::flushFrame() {
  if (current()) current()->flushFrame();
}

}  // namespace gm
