#pragma once
#include <string>

namespace gm {

struct FrameRecord;

// Draws frames: the OpenGL window, or the headless recorder.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void beginFrame(int screenWidth, int screenHeight) {
    (void)screenWidth;
    (void)screenHeight;
  }
  // Whether draw reads the world and canvases of the record. A backend that
  // draws nothing says no, and frames skip that part unless someone asks for it.
  virtual bool drawsScene() const { return true; }
  // The whole frame in draw order; the record lives until the next frame.
  virtual void draw(const FrameRecord& frame) = 0;
  virtual void endFrame() {}
  // Writes the last drawn frame as a PNG; false when this backend has no pixels.
  virtual bool screenshot(const std::string& path) {
    (void)path;
    return false;
  }
};

}  // namespace gm
