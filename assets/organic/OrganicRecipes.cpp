/*
 * Turns each model part into a smooth shape. sculptPart() asks the recipe for the model's build
 * and, when that returns none, falls back to plainForm(), which rounds off the part's own
 * primitive, so a result is always present. An empty result is passed on as it is and does not
 * fall back.
 */
#include "assets/organic/OrganicRecipes.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.h"

namespace gm {

// Returns the first match as a pointer into shape.parts, valid only while that shape lives, or
// null.
const ModelPart* findPart(const ModelShape& shape, const char* name) {
  for (const ModelPart& part : shape.parts) {
    if (part.name == name) return &part;
  }
  return nullptr;
}

SdfShape plainForm(const ModelPart& part, Color color) {
  SdfShape s;
  const glm::vec3 half = part.meshScale * 0.5f;
  const glm::vec3 axis = quatFromEuler(part.meshEuler) * glm::vec3(0, 1, 0);
  switch (part.mesh) {
    case PrimitiveMesh::Sphere:
      s.ellipsoid(part.meshOffset, half, color, 0.0f, part.meshEuler);
      break;
    case PrimitiveMesh::Capsule:
    case PrimitiveMesh::Cylinder: {
      const float r = std::min(half.x, half.z);
      // The round end caps add r beyond the limb's ends, so a capsule scaled 0.5 in y with r 0.1
      // reaches 0.4 and its tips land on 0.5.
      const float reach = std::max(part.meshScale.y - (part.mesh == PrimitiveMesh::Capsule ? r : r * 0.3f), 0.0f);
      // A limb is round in section, so a clearly flattened part becomes an ellipsoid instead.
      if (std::abs(half.x - half.z) > 0.2f * std::max(half.x, half.z)) {
        s.ellipsoid(part.meshOffset, {half.x, part.meshScale.y, half.z}, color, 0.0f, part.meshEuler);
      } else {
        s.limb(part.meshOffset - axis * reach, part.meshOffset + axis * reach, r, r, color, 0.0f);
      }
      break;
    }
    case PrimitiveMesh::Cone:
      s.limb(part.meshOffset - axis * part.meshScale.y * 0.9f, part.meshOffset + axis * part.meshScale.y * 0.9f,
             std::min(half.x, half.z), 0.01f, color, 0.0f);
      break;
    default:
      s.roundedBox(part.meshOffset, half, 0.3f * std::min(half.x, std::min(half.y, half.z)), color, 0.0f,
                   part.meshEuler);
      break;
  }
  return s;
}

std::optional<SdfShape> sculptPart(ModelKind kind, const ModelShape& shape, const ModelPart& part) {
  std::optional<SdfShape> made;
  if (kind == ModelKind::Gorilla) {
    made = sculptGorilla(shape, part);
  } else if (shape.biped) {
    made = sculptPerson(kind, shape, part);
  } else {
    made = sculptFourLegged(kind, shape, part);
  }
  if (made) return made;
  return plainForm(part, part.color);
}

}  // namespace gm
