/*
 * Finds the axis-aligned box around a transformed box by carrying over all eight corners, since
 * rotation can make any of them outermost.
 */
#include "platform/math/Bounds.h"

#include <limits>

namespace gm {

Bounds transformBounds(const glm::mat4& localToWorld, const Bounds& local) {
  glm::vec3 lo(std::numeric_limits<float>::max());
  glm::vec3 hi(std::numeric_limits<float>::lowest());
  const glm::vec3 e = local.extents();
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit picks a side: corner 5 (binary 101) is +x, -y, +z.
    const glm::vec3 offset((corner & 1) ? e.x : -e.x, (corner & 2) ? e.y : -e.y, (corner & 4) ? e.z : -e.z);
    const glm::vec3 p = glm::vec3(localToWorld * glm::vec4(local.center + offset, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace gm
