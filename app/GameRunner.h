#pragma once

struct GameOptions;
struct PreparedGame;

// Everything up to the first frame; 0 when the game can start, else the exit code.
int prepareGame(const GameOptions& options, PreparedGame& game);
// Builds the engine and the games' scenes and runs the loop; returns the exit code.
int runGame(const GameOptions& options);
