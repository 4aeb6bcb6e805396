/*
 * Keeps the latest caption in one process-wide slot that each new one overwrites; the on/off
 * choice is stored separately and does not affect what is kept.
 */
#include "platform/audio/Captions.h"

#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"

namespace gm {
namespace {

struct Said {
  std::string text;
  float at = 0.0f;  // real seconds since start
  unsigned count = 0;
};

Said& latest() {
  static Said said;
  return said;
}

}  // namespace

bool Captions::enabled() { return PreferenceStore::isOpen() && PreferenceStore::getInt(kKey, 0) == 1; }

void Captions::setEnabled(bool shown) { PreferenceStore::setInt(kKey, shown ? 1 : 0); }

void Captions::say(std::string_view text) {
  Said& said = latest();
  said.text.assign(text);  // keeps its buffer: a steady frame allocates nothing
  said.at = Time::realtimeSinceStartup();
  // Rises even when the same text is repeated, so a polling reader can tell it was said again.
  ++said.count;
}

std::string_view Captions::current() {
  const Said& said = latest();
  if (said.count == 0 || Time::realtimeSinceStartup() - said.at > kShownSeconds) return {};
  // Points into the kept text, so it should be used before the next say() or clear().
  return said.text;
}

unsigned Captions::said() { return latest().count; }

void Captions::clear() {
  latest().text.clear();
  latest().count = 0;
}

}  // namespace gm
