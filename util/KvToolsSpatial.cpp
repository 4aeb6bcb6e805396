// Spatial queries and directions of KvTools (the physics sensor lives apart).
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "util/KvTools.h"

namespace Kelvo {
namespace {

// Picks random points, finds and sorts by distance, tests areas and view cones, and turns angles
// into directions, working on world positions read at the time of the call. The boundary test,
// LinePoint and the one-argument DirFromAngle treat x and z as the ground plane. Two things
// outlast a call: the random source shared with the rest of KvTools, and the line sink, which
// SetDevLineSink replaces and DrawCrossMark reads.
constexpr float kDegToRad = 0.017453292f;

// A function-local static is built on first use, so a sink can be set even during static
// initialisation.
KvTools::DevLineSink& devLineSink() {
  static KvTools::DevLineSink sink;
  return sink;
}

// Angle in degrees between two directions; 0 when either is (almost) zero.
float angleBetween(const glm::vec3& a, const glm::vec3& b) {
  const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the quotient slightly past 1, where acos would return NaN.
  const float cosine = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

glm::vec3 normalizedOrZero(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

}  // namespace

glm::vec3 KvTools::RandomPointInCircle(glm::vec3 orign, float radius, Axis aroundAxis) {
  std::uniform_real_distribution<float> offset(0.0f, radius);
  // Separate statements fix the order of the two draws, so a given seed puts the same offset on
  // the same axis.
  const float r1 = offset(RandomSource());
  const float r2 = offset(RandomSource());
  switch (aroundAxis) {
    case Axis::x:
      return {orign.x, orign.y + r1, orign.z + r2};
    case Axis::y:
      return {orign.x + r1, orign.y, orign.z + r2};
    case Axis::z:
      return {orign.x + r1, orign.y + r2, orign.z};
  }
  return orign;
}

int KvTools::MiniDistanceFormlist(const gm::Transform& trans, const std::vector<gm::SceneObject*>& AllPoint) {
  if (AllPoint.empty()) {
    gm::Log::error("KvTools.MiniDistanceFormlist needs at least one object; it answers -1");
    return -1;
  }
  const glm::vec3 from = trans.position();
  int nearest = -1;
  float nearestDistance = 0.0f;
  for (std::size_t i = 0; i < AllPoint.size(); ++i) {
    // Null entries are skipped but still count in the index. A list of nothing but nulls gives -1
    // without the log line.
    if (AllPoint[i] == nullptr) continue;
    const float distance = glm::distance(from, AllPoint[i]->transform().position());
    if (nearest < 0 || distance < nearestDistance) {
      nearest = static_cast<int>(i);
      nearestDistance = distance;
    }
  }
  return nearest;
}

std::vector<gm::Transform*>& KvTools::DistanceSortlist(const gm::Transform& trans,
                                                       std::vector<gm::Transform*>& AllPoint) {
  const glm::vec3 from = trans.position();
  // The comparison dereferences the pointers, so entries must not be null. Items at equal distance
  // may end up in either order.
  std::sort(AllPoint.begin(), AllPoint.end(), [&from](const gm::Transform* a, const gm::Transform* b) {
    return glm::distance(from, a->position()) < glm::distance(from, b->position());
  });
  return AllPoint;
}

bool KvTools::IsExistInBoundary(glm::vec3 center, float width, float height, glm::vec3 target) {
  // Width runs along x and height along z; y is ignored. The edges are outside: with centre 0 and
  // width 4, x = 1.9 is in and 2 is not.
  const bool insideX = target.x > center.x - width / 2.0f && target.x < center.x + width / 2.0f;
  const bool insideZ = target.z > center.z - height / 2.0f && target.z < center.z + height / 2.0f;
  return insideX && insideZ;
}

bool KvTools::IsExistAngle(const gm::Transform& trans, glm::vec3 target, float angle) {
  const glm::vec3 toTarget = normalizedOrZero(target - trans.position());
  // The cone extends half the angle to each side, so 90 accepts less than 45 degrees off forward.
  // A target at the transform's own position gives a zero direction, which counts as 0 degrees and
  // is inside any positive angle.
  return angleBetween(trans.forward(), toTarget) < angle * 0.5f;
}

glm::vec3 KvTools::LinePoint(glm::vec2 first, glm::vec2 second, float y, float z) {
  float run = second.x - first.x;
  // The line is z = slope * x + intercept, solved for x: through (0, 0) and (2, 4), depth 2 gives
  // x = 1. A run or slope of 0 is replaced by 1 to avoid dividing by zero, and the line used then
  // still passes through second.
  if (run == 0.0f) run = 1.0f;
  float slope = (second.y - first.y) / run;
  if (slope == 0.0f) slope = 1.0f;
  const float intercept = second.y - second.x * slope;
  return {(z - intercept) / slope, y, z};
}

glm::vec3 KvTools::DirFromAngle(float angleInDegrees) {
  const float a = angleInDegrees * kDegToRad;
  // The angle is measured from +z towards +x: 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
  return {std::sin(a), 0.0f, std::cos(a)};
}

glm::vec3 KvTools::DirFromAngle(float angleInDegrees, Axis axis) {
  const float a = angleInDegrees * kDegToRad;
  // Only the chosen component is filled, so the result is generally not of unit length; the y form
  // is the tangent and grows very large near 90 degrees.
  switch (axis) {
    case Axis::x:
      return {std::sin(a), 0.0f, 0.0f};
    case Axis::y:
      return {0.0f, std::sin(a) / std::cos(a), 0.0f};
    case Axis::z:
      return {0.0f, 0.0f, std::cos(a)};
  }
  return glm::vec3(0.0f);
}

void KvTools::DrawCrossMark(glm::vec3 pos, const gm::Transform& trans, gm::Color col, float length) {
  const DevLineSink& sink = devLineSink();
  if (!sink) return;
  const float half = length * 0.5f;
  for (const glm::vec3& direction : {trans.forward(), trans.up(), trans.right()}) {
    sink(DevLine{pos - direction * half, pos + direction * half, col});
  }
}

// Passing an empty function turns the drawing off again.
void KvTools::SetDevLineSink(DevLineSink sink) { devLineSink() = std::move(sink); }

}  // namespace Kelvo
