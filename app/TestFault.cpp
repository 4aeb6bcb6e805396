/*
 * Reads a kind and a frame from the environment and adds a system that causes that fault as the
 * frame ends.
 */
#include "app/TestFault.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"

namespace {

class TestFault : public gm::EngineSystem {
 public:
  TestFault(std::string kind, int frame) : kind_(std::move(kind)), frame_(frame) {}

  void endFrame(gm::Engine& engine) override {
    // The count is already one past the frame that just ran: frame 0 ends with a count of 1.
    if (engine.time().frameCount - 1 != frame_) return;
    if (kind_ == "throw") throw std::runtime_error("a test fault at frame " + std::to_string(frame_));
    if (kind_ == "abort") std::abort();
    gm::Log::error("A test error at frame " + std::to_string(frame_));
  }

 private:
  std::string kind_;
  int frame_;
};

}  // namespace

void addTestFault(gm::Engine& engine) {
  const char* fault = std::getenv("GRAVMOOR_FAULT");
  if (fault == nullptr) return;
  char kind[16] = {};
  int frame = -1;
  // Both parts must parse, so "throw" alone or "throw@-1" adds nothing.
  if (std::sscanf(fault, "%15[a-z]@%d", kind, &frame) != 2 || frame < 0) return;
  engine.addSystem<TestFault>(kind, frame);
}
