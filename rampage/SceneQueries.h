#pragma once
#include <string>

namespace gm {
class SceneObject;
}

namespace rampage {

// Small questions the rampage components ask about the objects they hit.
class SceneQueries {
 public:
  SceneQueries() = delete;

  // The tag of the object's parent; empty for an object without a parent.
  static std::string parentTagOf(const gm::SceneObject& object);
  // The name of the object's parent; empty for an object without a parent.
  static std::string parentNameOf(const gm::SceneObject& object);
};

}  // namespace rampage
