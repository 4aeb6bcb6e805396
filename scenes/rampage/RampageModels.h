#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/WrapMode.h"
#include "platform/render/Color.h"

namespace gm {
class SceneObject;
class Transform;
}

// The models of the rampage level: a body of primitives and a legacy
// animation holding every clip the game plays on it by name.
class RampageModels {
 public:
  struct ClipSpec {
    std::string name;
    float length;  // seconds
    gm::WrapMode wrap;
  };

  RampageModels() = delete;

  // Adds a body (size in units, standing on the object's origin) and the clips.
  static void dress(gm::SceneObject& object, glm::vec3 bodySize, gm::Color color, const std::vector<ClipSpec>& clips);
  // The clips of an animal model by its object name: running, idle, attack and death.
  static std::vector<ClipSpec> animalClips(const std::string& animalName);
  static std::vector<ClipSpec> gorillaClips();
};
