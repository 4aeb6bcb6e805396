#pragma once

namespace gm {
class Engine;
struct RecordedSession;
}  // namespace gm

// After a replay of a recording that says what its session ended in: one line
// saying whether the replay ended the same (saved values, object positions),
// or the first thing that differs. Nothing for a script without an end.
void checkReplay(const gm::RecordedSession& session, const gm::Engine& engine);
