#pragma once
#include <memory>
#include <optional>

#include "platform/render/ShapedMesh.h"

namespace gm {

// A flat disc of diameter 1 in the XZ plane, facing up, opaque at its centre
// and fading to nothing at its rim: a shadow with a soft edge, drawn in one
// blended draw with the rest.
class SoftDisc : public ShapedMesh {
 public:
  static std::shared_ptr<const SoftDisc> shared();

  const ShapedGeometry& geometry(int detail) const override;

 private:
  mutable std::optional<ShapedGeometry> made_;
};

}  // namespace gm
