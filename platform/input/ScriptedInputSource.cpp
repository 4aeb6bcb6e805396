/*
 * Loads a script into a frame-sorted timeline and hands its events out as the engine's frames
 * pass. Loading from a file goes through the text loader, and either way the caller gets a source,
 * with an error beside it when something failed.
 */
#include "platform/input/ScriptedInputSource.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/InputScriptParser.h"
#include "platform/services/FileSystem.h"

namespace gm {

ScriptedInputSource::ScriptedInputSource(std::vector<ScriptedInputEvent> timeline,
                                         std::optional<RuntimePlatform> platform, RecordedSession session)
    : timeline_(std::move(timeline)), platform_(platform), session_(std::move(session)) {
  // Polling stops at the first event past the frame, so order matters; a stable sort keeps a down
  // before its up when both share a frame.
  std::stable_sort(timeline_.begin(), timeline_.end(),
                   [](const ScriptedInputEvent& a, const ScriptedInputEvent& b) { return a.frame < b.frame; });
}

ScriptedInputSource::Loaded ScriptedInputSource::fromJson(std::string_view text) {
  ParsedInputScript parsed = parseInputScript(text);
  if (!parsed.error.empty()) Log::error(parsed.error);
  return Loaded{
      std::make_shared<ScriptedInputSource>(std::move(parsed.events), parsed.platform, std::move(parsed.session)),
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
  // The text loader has already logged the message without the path; the path is added only to the
  // returned error.
  if (!loaded.ok()) loaded.error = file.string() + ": " + loaded.error;
  return loaded;
}

// Appends to `out` without clearing it. The cursor only moves forward, so asking for an earlier
// frame repeats nothing.
void ScriptedInputSource::poll(int frame, std::vector<InputEvent>& out) {
  while (next_ < timeline_.size() && timeline_[next_].frame <= frame) out.push_back(timeline_[next_++].event);
  // The places the player marked, told as the replay reaches them.
  const std::vector<SessionMarker>& markers = session_.markers;
  // Markers are not sorted here: one with a later frame holds back those behind it.
  while (nextMarker_ < markers.size() && markers[nextMarker_].frame <= frame) {
    const SessionMarker& m = markers[nextMarker_++];
    Log::debug("Replay: marker " + std::to_string(m.number) + " at frame " + std::to_string(m.frame));
  }
}

}  // namespace gm
