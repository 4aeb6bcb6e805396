#pragma once
#include <glm/glm.hpp>

#include "platform/render/Color.h"

namespace gm {

// Coat markings painted over a surface by position: shares of 0 (none) to 1.
float stripeShare(glm::vec3 p, float perUnit);  // a zebra's bands across the z axis, wavering
float spotShare(glm::vec3 p, float perUnit);    // round spots scattered over the surface
Color mixColor(Color a, Color b, float share);
float smoothStep(float from, float to, float x);

}  // namespace gm
