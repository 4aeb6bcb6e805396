#pragma once

struct GameOptions;
struct PreparedGame;

namespace gm {
struct RecordedSession;
}

// Everything up to the first frame; 0 when the game can start, else the exit
// code. A recorded script's session fills in the options the command line did not give.
int prepareGame(GameOptions& options, PreparedGame& game);
// Builds the engine and the games' scenes and runs the loop; returns the exit code.
// Every session is recorded (SessionRecording).
int runGame(const GameOptions& options);
// What a replay needs to come out the same, taken at the session's start
// (the saved values among it): for the session's recorder.
gm::RecordedSession recordedSessionOf(const GameOptions& options, const PreparedGame& game);
