/*
 * Keeps only the record's address, so lastFrame() shows later rebuilds too.
 */
#include "platform/render/HeadlessRenderBackend.h"

namespace gm {

void HeadlessRenderBackend::draw(const FrameRecord& frame) {
  last_ = &frame;
  ++framesDrawn_;
}

}  // namespace gm
