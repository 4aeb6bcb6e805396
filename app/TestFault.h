#pragma once

namespace gm {
class Engine;
}

// For the tests of the error recording: GRAVMOOR_FAULT="throw@N", "abort@N"
// or "error@N" makes frame N throw, abort (as a failed assertion does) or log
// an error line. Nothing happens without the variable.
void addTestFault(gm::Engine& engine);
