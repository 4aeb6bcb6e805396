/*
 * Works out markings from position alone, so a point gets the same answer on each call. The stripe
 * and spot functions make a raw wave or distance and pass it through smoothStep for soft edges;
 * the share can then go to mixColor.
 */
#include "assets/organic/Patterns.h"

#include <algorithm>
#include <cmath>

namespace gm {
namespace {

float hash(glm::vec3 cell) {
  const float h = std::sin(glm::dot(cell, glm::vec3(127.1f, 311.7f, 74.7f))) * 43758.5453f;
  return h - std::floor(h);
}

}  // namespace

float smoothStep(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

Color mixColor(Color a, Color b, float share) {
  return Color(a.r + (b.r - a.r) * share, a.g + (b.g - a.g) * share, a.b + (b.b - a.b) * share, a.a);
}

float stripeShare(glm::vec3 p, float perUnit) {
  const float wave = std::sin(p.y * 7.0f + p.x * 3.0f) * 0.35f;
  const float band = std::sin((p.z + wave * 0.3f) * perUnit * 6.2831853f + std::sin(p.y * 3.0f) * 1.2f);
  return smoothStep(0.05f, 0.35f, band);
}

float spotShare(glm::vec3 p, float perUnit) {
  const glm::vec3 q = p * perUnit;
  const glm::vec3 base = glm::floor(q);
  float nearest = 9.0f;
  for (int z = -1; z <= 1; ++z) {
    for (int y = -1; y <= 1; ++y) {
      for (int x = -1; x <= 1; ++x) {
        const glm::vec3 cell = base + glm::vec3(x, y, z);
        // The hashes are fractions, so a centre stays in its own cell and cells further off cannot
        // matter: with perUnit 4, a spot ends 0.32 / 4 = 0.08 units out.
        const glm::vec3 centre = cell + glm::vec3(hash(cell), hash(cell + 17.0f), hash(cell + 41.0f));
        nearest = std::min(nearest, glm::length(q - centre));
      }
    }
  }
  return 1.0f - smoothStep(0.22f, 0.32f, nearest);
}

}  // namespace gm
