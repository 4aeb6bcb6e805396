#pragma once
#include <functional>

struct GameOptions;

namespace gm {
class Engine;
}

// Opens the window, then builds the first scene (loadScene; false stops with
// exit code 2) and runs it with OpenGL drawing and SDL sound and input.
// Returns the exit code: 3 when no window can be opened, 4 when an asked-for
// screenshot was not written.
int runWindowed(const GameOptions& options, gm::Engine& engine, const std::function<bool()>& loadScene);
