/*
 * Compares the end state stored in a recording with a snapshot of the engine after its replay,
 * both as JSON, and logs the first difference as an error or the match as a debug line.
 */
#include "app/ReplayCheck.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/RecordedSession.h"
#include "platform/input/SessionSnapshot.h"

namespace {

using Json = nlohmann::json;

// The first place two end states part, as a path ("saved/scoreValue") and both values.
std::string firstDifference(const Json& recorded, const Json& replayed) {
  const Json patch = Json::diff(recorded, replayed);
  if (patch.empty()) return {};
  const Json& first = patch.front();
  const std::string path = first.value("path", std::string());
  std::string was = "nothing";
  try {
    // Throws when the recording has no value at this path, as for an added one, and "nothing"
    // stays. A removed value has no "value" in the patch, so there the replayed side reads
    // "nothing".
    was = recorded.at(Json::json_pointer(path)).dump();
  } catch (const Json::exception&) {
  }
  const std::string now = first.contains("value") ? first.at("value").dump() : std::string("nothing");
  return path + " was " + was + " and is " + now;
}

}  // namespace

void checkReplay(const gm::RecordedSession& session, const gm::Engine& engine) {
  if (session.endState.empty()) return;
  // With exceptions off, unreadable text gives a discarded value instead of throwing.
  const Json recorded = Json::parse(session.endState, nullptr, false);
  const Json replayed = Json::parse(gm::sessionSnapshot(engine), nullptr, false);
  const std::string difference = firstDifference(recorded, replayed);
  if (difference.empty()) {
    gm::Log::debug("Replay: ends as the recording did, at frame " + std::to_string(engine.time().frameCount));
  } else {
    gm::Log::error("Replay: ends differently from the recording: " + difference);
  }
}
