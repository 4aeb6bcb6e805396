#pragma once
#include "platform/core/EngineSystem.h"

namespace gm {

// SIGTERM and SIGINT end the game as closing its window does: the engine
// quits at the start of the next frame, so the last changes are saved and
// the data folder's lock released before the process exits with 0. A second
// signal ends the process at once, should the first not get through.
class TerminationSignals : public EngineSystem {
 public:
  // Installs the handlers (the desktop only; the browser has no signals).
  static void install();
  static bool requested();

  void beginFrame(Engine& engine) override;
};

}  // namespace gm
