#pragma once

struct GameOptions;

// Builds the engine and the games' scenes and runs the loop; returns the exit code.
int runGame(const GameOptions& options);
