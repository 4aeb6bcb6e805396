#pragma once

struct GameOptions;

namespace gm {
class Engine;
struct RecordedSession;
}  // namespace gm

// The frames of a headless run: fixed steps, or a recorded session's own frame
// times while they last, with its window's changes (size, focus) where they
// happened. The window's keys work here too. Returns the exit code.
int runHeadless(const GameOptions& options, gm::Engine& engine, const gm::RecordedSession* replayed);
