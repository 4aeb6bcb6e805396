/*
 * Turns a script, from JSON text or a file, into a timeline and hands out its events as frames
 * pass. fromFile reads the text and leaves parsing to fromJson. A file that can't be read still
 * yields a source, one with no events, so callers need ok() to tell a failure from an empty
 * script.
 */
#include "platform/input/ScriptedInputSource.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/InputScriptParser.h"
#include "platform/services/FileSystem.h"

namespace gm {

ScriptedInputSource::ScriptedInputSource(std::vector<ScriptedInputEvent> timeline,
                                         std::optional<RuntimePlatform> platform)
    : timeline_(std::move(timeline)), platform_(platform) {
  // poll stops at the first event not yet due, so frame order is required. A stable sort keeps a
  // down before its up when both fall on one frame.
  std::stable_sort(timeline_.begin(), timeline_.end(),
                   [](const ScriptedInputEvent& a, const ScriptedInputEvent& b) { return a.frame < b.frame; });
}

ScriptedInputSource::Loaded ScriptedInputSource::fromJson(std::string_view text) {
  ParsedInputScript parsed = parseInputScript(text);
  if (!parsed.error.empty()) Log::error(parsed.error);
  return Loaded{std::make_shared<ScriptedInputSource>(std::move(parsed.events), parsed.platform),
                std::move(parsed.error)};
}

ScriptedInputSource::Loaded ScriptedInputSource::fromFile(const std::filesystem::path& file) {
  std::string why;
  const std::optional<std::string> text = FileSystem::readRegularFile(file, kMaxFileBytes, why);
  if (!text) {
    const std::string error = "input script " + file.string() + ": " + why;
    Log::error(error);
    return Loaded{std::make_shared<ScriptedInputSource>(), error};
  }
  Loaded loaded = fromJson(*text);
  if (!loaded.ok()) loaded.error = file.string() + ": " + loaded.error;
  return loaded;
}

// next_ only moves forward: with events on 3, 5 and 10, poll(3) then poll(7) gives just the one on
// 5 the second time.
void ScriptedInputSource::poll(int frame, std::vector<InputEvent>& out) {
  while (next_ < timeline_.size() && timeline_[next_].frame <= frame) out.push_back(timeline_[next_++].event);
}

}  // namespace gm
