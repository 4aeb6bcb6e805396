#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/math/Ray.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"

namespace gm {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Looks along its object's +Z. The enabled cameras draw the world in depth order,
// the highest depth last (on top). Screen points are pixels with y up from the
// bottom edge; a screen point's z is the distance in world units in front of
// the camera along its forward axis.
class Camera : public Behaviour {
 public:
  static constexpr int kLayerCount = 32;

  float depth = 0.0f;
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees (perspective)
  float orthographicSize = 5.0f;  // half the view height, world units (orthographic)
  // A viewport narrower than this aspect (an upright phone) shows as much width
  // as one of this aspect would, taller instead of cropped at the sides; 0 for none.
  float leastAspect = 0.0f;
  float nearClipPlane = 0.3f;    // world units
  float farClipPlane = 1000.0f;  // world units
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};        // viewport, fractions of the screen, y up
  std::uint32_t cullingMask = 0xffffffffu;  // bit n draws layer n
  // Per layer: objects further than this from the camera are not drawn; 0 means the far plane.
  std::array<float, kLayerCount> layerCullDistances{};

  void onEnable() final;  // joins the rendering system's cameras
  void onDisable() final;

  // The enabled camera tagged "MainCamera" (the first such in creation order), or null.
  static Camera* main();
  // The enabled cameras of the running engine, lowest depth first (ties: creation order).
  static std::vector<Camera*> allCameras();
  // The same into a list kept by the caller, so a frame allocates nothing.
  static void allCameras(std::vector<Camera*>& out);

  // Viewport in screen pixels, y up.
  Rect pixelRect() const;
  float aspect() const;
  // Half the height shown, world units (orthographic), after the least aspect.
  float visibleHalfHeight() const;
  // The vertical field shown, degrees (perspective), after the least aspect.
  float visibleFieldOfView() const;
  glm::mat4 viewMatrix() const;        // world -> camera space (camera looks down -Z in that space)
  glm::mat4 projectionMatrix() const;  // OpenGL clip space
  glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

  // From a screen point (pixels, y up) through the near plane into the world.
  Ray screenPointToRay(glm::vec2 screenPoint) const;
  // x, y in pixels (y up), z = distance in front of the camera along its forward.
  glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
  // The inverse: screen x, y (pixels) at z world units in front of the camera.
  glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 viewportToWorldPoint(const glm::vec3& viewport) const;  // x, y in 0..1
  glm::vec3 worldToViewportPoint(const glm::vec3& world) const;

  bool drawsLayer(int layer) const { return layer >= 0 && layer < kLayerCount && (cullingMask >> layer) & 1u; }
  // The distance up to which this camera draws objects of a layer.
  float cullDistanceFor(int layer) const;
};

}  // namespace gm
