#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/math/Bounds.h"
#include "platform/render/Color.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextAnchor.h"

namespace gm {

// One renderer as a camera sees it this frame: what to draw and where.
struct DrawItem {
  std::string_view object;  // name of the scene object (an interned name: lasts)
  RenderKind kind = RenderKind::Mesh;
  Color color;
  glm::mat4 world{1.0f};           // the object's local-to-world matrix
  Bounds bounds;                   // world space
  Rect screenRect;                 // the bounds projected, pixels, y up
  glm::vec3 screenPosition{0.0f};  // the object's position as a screen point (z: depth)
  float distance = 0.0f;           // from the camera to the bounds centre, world units
  int layer = 0;
  int sortingOrder = 0;
  int sequence = 0;  // the renderer's place in creation order, for stable sorting
  std::uint32_t drawId = 0;         // the renderer's own number (Renderer::drawId)
  std::uint32_t framesUnmoved = 0;  // meshes: frames in a row its pose and mesh stayed the same
  // Meshes.
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  std::shared_ptr<const ShapedMesh> shape;  // drawn instead of the primitive when set
  // Sprites.
  std::shared_ptr<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;
  // Texts; the text lives in the frame record's text store.
  std::string_view text;
  int fontSize = 10;
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace gm
