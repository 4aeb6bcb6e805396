#pragma once
#include <memory>
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/RenderBackend.h"
#include "platform/render/gl/GlMeshPass.h"
#include "platform/render/gl/ParallelGeometry.h"
#include "platform/render/gl/GlSkyPass.h"
#include "platform/render/gl/GlQuadBatch.h"
#include "platform/render/gl/GlTextDrawer.h"
#include "platform/render/gl/GlTextureCache.h"

namespace gm {

struct CameraPass;
struct DrawItem;
struct UiItem;
struct GuiItem;

// Draws frame records with OpenGL 3.3 into the current context's back buffer:
// camera passes by depth, then the canvases, then the immediate-mode GUI.
// Made and used on the thread that owns the window's context.
class GlRenderBackend : public RenderBackend {
 public:
  // Null, with the reason in error, when the shaders or the font cannot be set up.
  static std::unique_ptr<GlRenderBackend> create(std::string& error);

  void beginFrame(int screenWidth, int screenHeight) override;
  void draw(const FrameRecord& frame) override;
  // Reads the back buffer, so call it after draw and before the window swaps.
  bool screenshot(const std::string& path) override;

  // The drawable in pixels; the window sets it on open and resize.
  void setDrawableSize(glm::ivec2 size) { drawable_ = size; }
  glm::ivec2 drawableSize() const { return drawable_; }
  // Draw calls of the last frame, for the benchmark.
  int drawCalls() const { return drawCalls_; }
  long meshTriangles() const { return triangles_; }

 private:
  GlRenderBackend() = default;
  bool init(std::string& error);

  void drawCamera(const CameraPass& pass, glm::vec2 toPixels);
  void clearFor(const CameraPass& pass);
  void collectMeshes(const CameraPass& pass);
  void makeNewShapes(const CameraPass& pass);
  void drawFlatItems(const CameraPass& pass);
  void addSprite(const DrawItem& item);
  void drawUi(std::span<const UiItem> items, glm::vec2 toPixels);
  void addUiImage(const UiItem& item, const Rect& rect);
  void drawGui(const FrameRecord& frame, glm::vec2 toPixels);
  void addGuiTexture(const GuiItem& item, const Rect& rect);
  void addPanel(const Rect& rect, const std::shared_ptr<Texture>& texture, const glm::vec4& color);
  glm::mat4 screenProjection() const;

  GlTextureCache textures_;
  GlMeshPass meshes_;
  GlSkyPass sky_;
  GlQuadBatch quads_;
  std::unique_ptr<GlTextDrawer> text_;
  std::vector<const DrawItem*> seeThrough_;  // reused by every camera pass
  std::vector<ParallelGeometry::Wanted> newShapes_;  // likewise
  glm::ivec2 drawable_{1280, 720};
  glm::ivec2 screen_{1280, 720};
  int drawCalls_ = 0;
  long triangles_ = 0;
};

}  // namespace gm
