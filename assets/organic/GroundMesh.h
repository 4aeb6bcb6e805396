#pragma once
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/render/ShapedMesh.h"

namespace gm {

class SceneObject;

// A ground slab (the unit box, scaled to its size) whose top is a grid of
// corners coloured by position: lighter and darker grass, dry patches and
// bare dirt, so open ground reads as a field rather than a colour. Made when
// first drawn.
class GroundMesh : public ShapedMesh {
 public:
  // `size` the slab's scale in world units, `grass` the renderer's colour.
  static std::shared_ptr<const GroundMesh> make(glm::vec3 size, Color grass);
  // Gives a ground object's renderer the field for its scale and colour.
  static void lay(SceneObject& ground);

  GroundMesh(glm::vec3 size, Color grass) : size_(size), grass_(grass) {}
  const ShapedGeometry& geometry(int detail) const override;

 private:
  glm::vec3 size_;
  Color grass_;
  mutable std::optional<ShapedGeometry> made_;
};

}  // namespace gm
