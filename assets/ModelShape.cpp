/*
 * Answers which limbs a model has by looking part names up in its list.
 */
#include "assets/ModelShape.h"

#include <algorithm>

namespace gm {

bool ModelShape::has(const std::string& part) const {
  return std::any_of(parts.begin(), parts.end(), [&](const ModelPart& p) { return p.name == part; });
}

// The order is fixed here, whatever order the parts were added in. Names the shape lacks are
// skipped, so a biped yields just leg_left and leg_right.
std::vector<std::string> ModelShape::legs() const {
  std::vector<std::string> out;
  for (const char* leg :
       {"leg_front_left", "leg_front_right", "leg_back_left", "leg_back_right", "leg_left", "leg_right"}) {
    if (has(leg)) out.emplace_back(leg);
  }
  return out;
}

std::vector<std::string> ModelShape::arms() const {
  std::vector<std::string> out;
  for (const char* arm : {"arm_left", "arm_right"}) {
    if (has(arm)) out.emplace_back(arm);
  }
  return out;
}

}  // namespace gm
