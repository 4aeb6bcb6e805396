/*
 * Carries SIGTERM and SIGINT from a handler that only stores the number to beginFrame, which logs
 * and asks the engine to quit there, because logging and saving are not async-signal-safe.
 */
#include "platform/services/TerminationSignals.h"

#include <csignal>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace gm {
namespace {

volatile std::sig_atomic_t signalled = 0;

#ifndef __EMSCRIPTEN__
void onSignal(int number) { signalled = number; }
#endif

}  // namespace

void TerminationSignals::install() {
#ifndef __EMSCRIPTEN__
  struct sigaction action {};
  action.sa_handler = onSignal;
  action.sa_flags = SA_RESTART | SA_RESETHAND;  // the second signal finds the default again
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
#endif
}

bool TerminationSignals::requested() { return signalled != 0; }

void TerminationSignals::beginFrame(Engine& engine) {
  // signalled is not cleared, so quitRequested() is what stops later frames from logging again.
  if (signalled == 0 || engine.quitRequested()) return;
  Log::debug(std::string(signalled == SIGINT ? "SIGINT" : "SIGTERM") + ": saving and quitting");
  engine.requestQuit();
}

}  // namespace gm
