/*
 * Draws one recorded frame with OpenGL: first each camera's view of the world, then the UI and GUI
 * over the whole drawable. Record sizes are in screen units and are scaled to drawable pixels on
 * the way. Inside a camera, opaque meshes come first, then the sky, see-through meshes and finally
 * sprites and texts. One quad batch serves the flat items, UI and GUI in turn, so each step begins
 * it and flushes it before the next step starts. Draw calls and triangles are added up after each
 * step, because the passes report only their latest drawing.
 */
#include "platform/render/gl/GlRenderBackend.h"

#include "platform/render/gl/GlApi.h"
#include "platform/render/TextFacing.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/render/FrameRecord.h"
#include "platform/render/gl/GlImageFill.h"
#include "platform/render/gl/GlScreenshot.h"

namespace gm {
namespace {

// The sky a "skybox" camera clears to: the runtime has no sky boxes.
constexpr glm::vec4 kSkyColor{0.53f, 0.75f, 0.92f, 1.0f};
constexpr glm::vec4 kPanelColor{0.1f, 0.12f, 0.16f, 0.75f};
constexpr float kDefaultGuiFontPixels = 14.0f;
// Parts smaller than these on screen (pixels, the longer side) get the coarser meshes.
constexpr float kFullDetailPixels = 48.0f;
constexpr float kLowDetailPixels = 14.0f;
// Smooth meshes are finer than the primitives: each detail needs more pixels to pay.
constexpr float kShapedFullDetailPixels = 120.0f;
constexpr float kShapedLowDetailPixels = 40.0f;
constexpr float kSmallestPartPixels = 2.0f;  // smaller parts would only speckle a pixel or two

// The light's colours (see WorldView) and the haze of an open sky's distance.
constexpr glm::vec3 kSunTint{1.0f, 0.96f, 0.88f};
constexpr glm::vec3 kSkyTint{0.96f, 0.99f, 1.04f};
constexpr glm::vec3 kGroundTint{1.02f, 0.98f, 0.92f};
constexpr float kSkyFogStart = 35.0f;
constexpr float kSkyFogEnd = 260.0f;

// A camera with no colour of its own looking out into the world draws the sky.
bool drawsSky(const CameraPass& pass) { return pass.clearFlags == CameraClearFlags::Skybox && !pass.orthographic; }

Rect scaled(const Rect& r, glm::vec2 s) { return {r.x * s.x, r.y * s.y, r.width * s.x, r.height * s.y}; }

// Cameras that clear only depth, or nothing, get the sky colour too; collectMeshes uses the result
// as their fog colour.
glm::vec4 clearColorOf(const CameraPass& pass) {
  return pass.clearFlags == CameraClearFlags::SolidColor ? pass.backgroundColor.toVec4() : kSkyColor;
}

// The longer side decides. At 60 pixels a primitive is Full but a shaped mesh is Low, since 60
// lies between 40 and 120; at 20 pixels they are Low and Tiny.
MeshDetail detailFor(const DrawItem& item) {
  const float pixels = std::max(item.screenRect.width, item.screenRect.height);
  const float full = item.shape ? kShapedFullDetailPixels : kFullDetailPixels;
  const float low = item.shape ? kShapedLowDetailPixels : kLowDetailPixels;
  if (pixels >= full) return MeshDetail::Full;
  return pixels >= low ? MeshDetail::Low : MeshDetail::Tiny;
}

bool hasMeshes(const CameraPass& pass) {
  return std::any_of(pass.items.begin(), pass.items.end(),
                     [](const DrawItem& item) { return item.kind == RenderKind::Mesh; });
}

// Whether the first camera paints every pixel itself, so the frame needs no clear of its own.
bool firstCameraClearsScreen(const FrameRecord& frame) {
  // With no camera nothing else would clear, so the frame must do it before the UI is drawn.
  if (frame.cameras.empty()) return false;
  const CameraPass& first = frame.cameras.front();
  const Rect& r = first.pixelRect;
  const bool paints = first.clearFlags == CameraClearFlags::Skybox || first.clearFlags == CameraClearFlags::SolidColor;
  // Compared in the record's screen units, before any scaling. A first camera that starts at x =
  // 10 fails the test, and the strip beside it gets the frame's black clear.
  return paints && r.x <= 0.0f && r.y <= 0.0f && r.xMax() >= static_cast<float>(frame.screenWidth) &&
         r.yMax() >= static_cast<float>(frame.screenHeight);
}

// A sprite's texture part, as quad texture coordinates (rows stored top first).
void spriteUvs(const Sprite& sprite, bool flipX, bool flipY, glm::vec2& topLeft, glm::vec2& bottomRight) {
  const Texture* t = sprite.texture().get();
  // A missing or empty texture counts as one pixel wide and high, which keeps the divisions below
  // defined.
  const float w = t && t->width() > 0 ? static_cast<float>(t->width()) : 1.0f;
  const float h = t && t->height() > 0 ? static_cast<float>(t->height()) : 1.0f;
  const Rect& r = sprite.rect();
  // The sprite's rect is measured up from the bottom, while v runs down. In a texture 100 high, a
  // rect from y 20 to 50 gives v 0.5 at its top and 0.8 at its bottom.
  topLeft = {r.x / w, (h - r.yMax()) / h};
  bottomRight = {r.xMax() / w, (h - r.y) / h};
  // Without pixels there is no part to cut out, so the quad spans the whole of whatever texture is
  // bound for it.
  if (!t || t->pixels().empty()) {
    topLeft = {0, 0};
    bottomRight = {1, 1};
  }
  if (flipX) std::swap(topLeft.x, bottomRight.x);
  if (flipY) std::swap(topLeft.y, bottomRight.y);
}

}  // namespace

// Returns null when any step of init fails; the partly made backend is deleted here, so callers
// never see one that is half ready.
std::unique_ptr<GlRenderBackend> GlRenderBackend::create(std::string& error) {
  std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
  if (!backend->init(error)) return nullptr;
  return backend;
}

bool GlRenderBackend::init(std::string& error) {
  // The first failure stops the chain, and text_ is made last, which is why beginFrame tests it.
  if (!meshes_.init(error) || !sky_.init(error) || !quads_.init(error)) return false;
  std::shared_ptr<FontAtlas> font = FontAtlas::loadDefault(error);
  if (!font) return false;
  text_ = std::make_unique<GlTextDrawer>(std::move(font), textures_);
  return true;
}

void GlRenderBackend::beginFrame(int screenWidth, int screenHeight) {
  screen_ = {screenWidth, screenHeight};
  if (text_) text_->newFrame();
}

void GlRenderBackend::draw(const FrameRecord& frame) {
  // The record's own size wins over the one given to beginFrame, but only when both sides are
  // positive.
  if (frame.screenWidth > 0 && frame.screenHeight > 0) screen_ = {frame.screenWidth, frame.screenHeight};
  // Drawable pixels for one screen unit: a 1600 x 1200 drawable for an 800 x 600 screen gives (2,
  // 2). The floor of 1 prevents a division by zero.
  const glm::vec2 toPixels = glm::vec2(drawable_) / glm::vec2(std::max(screen_.x, 1), std::max(screen_.y, 1));
  drawCalls_ = 0;
  triangles_ = 0;
  // Once a frame, not once a camera: each upload then gets its own buffer and is compared with the
  // same upload of the last frame.
  meshes_.newFrame();
  quads_.newFrame();
  glViewport(0, 0, drawable_.x, drawable_.y);
  // glClear obeys the scissor box and the depth mask, so leftover state must be undone before the
  // clear below.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  // Clears are dear on a software renderer: skip the one the first camera makes anyway.
  if (!firstCameraClearsScreen(frame)) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const CameraPass& pass : frame.cameras) drawCamera(pass, toPixels);
  // The last camera left its own viewport and scissor box, which would squeeze and cut the UI.
  glViewport(0, 0, drawable_.x, drawable_.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  drawUi(frame.uiUnderGui(), toPixels);
  drawGui(frame, toPixels);
  drawUi(frame.uiOverGui(), toPixels);
  textures_.collect();
}

bool GlRenderBackend::screenshot(const std::string& path) {
  std::string error;
  if (writeFramePng(path, drawable_, error)) return true;
  Log::error("Screenshot: " + error);
  return false;
}

// ---- camera passes ----

void GlRenderBackend::drawCamera(const CameraPass& pass, glm::vec2 toPixels) {
  const Rect viewport = scaled(pass.pixelRect, toPixels);
  // Offsets lose their fraction and sizes round to the nearest pixel: a width of 0.4 becomes 0 and
  // the camera is skipped, while 0.5 becomes 1.
  const auto x = static_cast<GLint>(viewport.x), y = static_cast<GLint>(viewport.y);
  const auto w = static_cast<GLsizei>(viewport.width + 0.5f), h = static_cast<GLsizei>(viewport.height + 0.5f);
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  // The viewport does not limit glClear, but the scissor box does; without it this camera's clear
  // would wipe the other cameras' areas.
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  clearFor(pass);
  collectMeshes(pass);
  meshes_.drawOpaque();
  drawCalls_ += meshes_.drawCalls();
  triangles_ += meshes_.triangles();
  // See-through parts blend with what is already there, so the sky has to be in place before them.
  // It gets WorldView's default sun direction, which collectMeshes leaves unchanged, so the sky
  // and the mesh light agree.
  if (drawsSky(pass)) sky_.draw(pass.projection * pass.view, pass.position, WorldView{}.sunDirection);
  meshes_.drawSeeThrough();
  drawCalls_ += meshes_.drawCalls();
  triangles_ += meshes_.triangles();
  drawFlatItems(pass);
}

void GlRenderBackend::clearFor(const CameraPass& pass) {
  // A depth clear has no effect while depth writes are off.
  glDepthMask(GL_TRUE);
  switch (pass.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
      const glm::vec4 c = clearColorOf(pass);
      // The background's own alpha is ignored; the cleared area is opaque.
      glClearColor(c.r, c.g, c.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::Depth:
      // A camera of sprites and texts only (a HUD) draws them in order without depth.
      if (hasMeshes(pass)) glClear(GL_DEPTH_BUFFER_BIT);
      break;
    // Colour and depth of earlier cameras both stay, so their meshes can still hide this camera's.
    case CameraClearFlags::Nothing:
      break;
  }
}

void GlRenderBackend::collectMeshes(const CameraPass& pass) {
  WorldView view;
  view.view = pass.view;
  view.projection = pass.projection;
  view.viewProjection = pass.projection * pass.view;
  view.cameraPosition = pass.position;
  view.fog = !pass.orthographic;
  // Distant meshes fade into the colour behind them. Without a drawn sky, the fog distances stay
  // at WorldView's defaults.
  view.fogColor = clearColorOf(pass);
  view.sunTint = kSunTint;
  view.skyTint = kSkyTint;
  view.groundTint = kGroundTint;
  if (drawsSky(pass)) {
    // Far things fade into the haze at the horizon, which the sky shows behind them.
    view.fogColor = glm::vec4(GlSkyPass::kHorizon, 1.0f);
    view.fogStart = kSkyFogStart;
    view.fogEnd = kSkyFogEnd;
  }
  meshes_.begin(view);
  makeNewShapes(pass);
  // The member list is reused to keep its storage between passes. Its pointers lead into
  // pass.items, so they hold only for this pass.
  std::vector<const DrawItem*>& seeThrough = seeThrough_;
  seeThrough.clear();
  for (const DrawItem& item : pass.items) {
    if (item.kind != RenderKind::Mesh) continue;
    // The longer side counts, so a pole 1 pixel wide and 50 high is still drawn.
    if (std::max(item.screenRect.width, item.screenRect.height) < kSmallestPartPixels) continue;
    // Alpha from 0.999 up counts as opaque and needs no sorting; alpha of zero or less falls
    // through both branches and is not drawn.
    if (item.color.a >= 0.999f) {
      meshes_.addResting(item.drawId, item.framesUnmoved, item.mesh, item.shape, detailFor(item), item.world,
                         item.color.toVec4());
    } else if (item.color.a > 0.0f) {
      seeThrough.push_back(&item);
    }
  }
  // Far to near; creation order breaks ties without a stable sort's buffer.
  std::sort(seeThrough.begin(), seeThrough.end(), [](const DrawItem* a, const DrawItem* b) {
    // Distances 9, 5 and 5 with sequences 4, 7 and 3 are drawn as sequences 4, 3, 7.
    return a->distance != b->distance ? a->distance > b->distance : a->sequence < b->sequence;
  });
  for (const DrawItem* item : seeThrough) {
    if (item->shape) {
      meshes_.addSeeThrough(item->shape, detailFor(*item), item->world, item->color.toVec4());
    } else {
      meshes_.addSeeThrough(item->mesh, detailFor(*item), item->world, item->color.toVec4());
    }
  }
}

// The meshes this pass draws for the first time are made together before any
// is uploaded: uploads keep the order they are drawn in, so every mesh keeps its id.
void GlRenderBackend::makeNewShapes(const CameraPass& pass) {
  newShapes_.clear();
  for (const DrawItem& item : pass.items) {
    // These tests mirror the ones in collectMeshes and must change with them; otherwise geometry
    // is made for parts that are skipped, or is missing here for parts that are drawn.
    if (item.kind != RenderKind::Mesh || !item.shape || item.color.a <= 0.0f) continue;
    if (std::max(item.screenRect.width, item.screenRect.height) < kSmallestPartPixels) continue;
    const MeshDetail detail = detailFor(item);
    // Nothing is made until the loop ends, so a shape shared by two items at one detail is listed
    // twice.
    if (!meshes_.ready(*item.shape, detail)) newShapes_.push_back({item.shape.get(), static_cast<int>(detail)});
  }
  if (!newShapes_.empty()) ParallelGeometry::make(newShapes_);
}

void GlRenderBackend::drawFlatItems(const CameraPass& pass) {
  quads_.begin(pass.projection * pass.view);
  for (const DrawItem& item : pass.items) {
    if (item.kind == RenderKind::Sprite) {
      addSprite(item);
    } else if (item.kind == RenderKind::Text) {
      // A font size of 0 means 10. Size 20 with character size 0.5 gives 20 * 0.5 / 10 = 1.
      const float size = static_cast<float>(item.fontSize == 0 ? 10 : item.fontSize) * item.characterSize / 10.0f;
      const glm::mat4 world = readableTextWorld(item.world, pass.view, pass.orthographic);
      text_->drawInWorld(quads_, item.text, world, size, item.lineSpacing, item.anchor, item.alignment,
                         item.color.toVec4());
    }
  }
  // Flat things test against this camera's meshes but do not hide each other.
  if (hasMeshes(pass) || pass.clearFlags != CameraClearFlags::Depth) {
    glEnable(GL_DEPTH_TEST);
  } else {
    // clearFor kept the earlier cameras' depth in this case, and testing against it could hide the
    // HUD behind their meshes.
    glDisable(GL_DEPTH_TEST);
  }
  // With depth writes off, overlapping sprites and texts simply cover each other in item order.
  glDepthMask(GL_FALSE);
  quads_.flush();
  drawCalls_ += quads_.drawCalls();
  glDepthMask(GL_TRUE);
}

void GlRenderBackend::addSprite(const DrawItem& item) {
  if (!item.sprite) return;
  const Sprite& sprite = *item.sprite;
  const glm::vec2 size = sprite.worldSize();
  // The pivot is a fraction of the size and lands on the item's origin: pivot (0.5, 0.5) with size
  // (2, 1) spans from (-1, -0.5) to (1, 0.5).
  const glm::vec2 lo = -sprite.pivot() * size;
  const glm::vec2 hi = lo + size;
  auto world = [&](float x, float y) { return glm::vec3(item.world * glm::vec4(x, y, 0.0f, 1.0f)); };
  const glm::vec3 corners[4] = {world(lo.x, lo.y), world(hi.x, lo.y), world(hi.x, hi.y), world(lo.x, hi.y)};
  glm::vec2 uvTopLeft, uvBottomRight;
  // Flips swap only texture coordinates, so the corners stay where the pivot put them.
  spriteUvs(sprite, item.flipX, item.flipY, uvTopLeft, uvBottomRight);
  quads_.quad(textures_.get(sprite.texture()), corners, uvTopLeft, uvBottomRight, item.color.toVec4());
}

// ---- screen space ----

glm::mat4 GlRenderBackend::screenProjection() const {
  // One unit is one drawable pixel, with the origin at the bottom left and y growing upwards.
  return glm::ortho(0.0f, static_cast<float>(drawable_.x), 0.0f, static_cast<float>(drawable_.y), -1.0f, 1.0f);
}

void GlRenderBackend::drawUi(std::span<const UiItem> items, glm::vec2 toPixels) {
  if (items.empty()) return;
  quads_.begin(screenProjection());
  for (const UiItem& item : items) {
    Rect rect = scaled(item.rect, toPixels);
    if (item.isButton && item.pressed) rect.y -= 2.0f * toPixels.y;  // a pressed button sinks a little
    switch (item.kind) {
      case UiKind::Image:
        addUiImage(item, rect);
        break;
      case UiKind::RawImage: {
        const Rect& uv = item.uvRect;
        const glm::vec3 corners[4] = {
            {rect.x, rect.y, 0}, {rect.xMax(), rect.y, 0}, {rect.xMax(), rect.yMax(), 0}, {rect.x, rect.yMax(), 0}};
        // uvRect is measured up from the bottom: y 0 with height 0.25 becomes v 0.75 at the top
        // edge and 1 at the bottom edge.
        quads_.quad(textures_.get(item.texture), corners, {uv.x, 1.0f - uv.yMax()}, {uv.xMax(), 1.0f - uv.y},
                    item.color.toVec4());
        break;
      }
      case UiKind::Text:
        // Only the vertical scale sizes the text, so its letters keep their proportions when the
        // two scales differ.
        text_->drawInRect(quads_, item.text, rect, static_cast<float>(item.fontSize) * toPixels.y, item.alignment,
                          item.color.toVec4());
        break;
    }
  }
  quads_.flush();
  drawCalls_ += quads_.drawCalls();
}

void GlRenderBackend::addUiImage(const UiItem& item, const Rect& rect) {
  glm::vec2 uvTopLeft{0, 0}, uvBottomRight{1, 1};
  // An image without a sprite is a plain area in the item's colour.
  GLuint texture = textures_.white();
  if (item.sprite) {
    spriteUvs(*item.sprite, false, false, uvTopLeft, uvBottomRight);
    texture = textures_.get(item.sprite->texture());
  }
  // The fill amount counts only for the Filled type; other types pass 1, the whole image.
  const ImageFill fill{item.fillMethod, item.fillOrigin, item.fillClockwise,
                       item.imageType == ImageType::Filled ? item.fillAmount : 1.0f};
  addFilledImage(quads_, texture, rect, uvTopLeft, uvBottomRight, item.color.toVec4(), fill);
}

void GlRenderBackend::drawGui(const FrameRecord& frame, glm::vec2 toPixels) {
  if (frame.gui.empty()) return;
  quads_.begin(screenProjection());
  const float height = static_cast<float>(drawable_.y);
  for (const GuiItem& item : frame.gui) {
    // GUI rects run down from the top edge.
    const Rect down = scaled(item.rect, toPixels);
    // Turned to the upward y of screenProjection: in a drawable 600 high, a rect from 10 to 40
    // below the top starts at y = 560.
    const Rect rect{down.x, height - down.yMax(), down.width, down.height};
    const float fontPixels =
        (item.style.fontSize > 0 ? static_cast<float>(item.style.fontSize) : kDefaultGuiFontPixels) * toPixels.y;
    const glm::vec4 textColor = (item.style.textColor * item.color).toVec4();
    switch (item.kind) {
      case GuiKind::Texture:
        addGuiTexture(item, rect);
        break;
      case GuiKind::Box:
      case GuiKind::Button:
        // The panel is added before its text because the batch draws in the order given. It takes
        // the item's colour alone, while the text also takes the style's text colour.
        addPanel(rect, item.style.background, item.color.toVec4());
        text_->drawInRect(quads_, item.text, rect, fontPixels, TextAnchor::MiddleCenter, textColor,
                          item.style.wordWrap);
        break;
      // Unlike a box or button, a label has no panel and follows its style's alignment instead of
      // being centred.
      case GuiKind::Label:
        text_->drawInRect(quads_, item.text, rect, fontPixels, item.style.alignment, textColor, item.style.wordWrap);
        break;
    }
  }
  quads_.flush();
  drawCalls_ += quads_.drawCalls();
}

void GlRenderBackend::addGuiTexture(const GuiItem& item, const Rect& rect) {
  // Sizes of zero are turned away here because both are used as divisors for the aspect ratio.
  if (!item.texture || item.texture->width() <= 0 || item.texture->height() <= 0) return;
  const float imageAspect = static_cast<float>(item.texture->width()) / static_cast<float>(item.texture->height());
  const float rectAspect = rect.height > 0 ? rect.width / rect.height : 1.0f;
  // Starts as a full stretch over the rect, which is what remains for modes other than the two
  // below.
  Rect target = rect;
  glm::vec2 uvTopLeft{0, 0}, uvBottomRight{1, 1};
  if (item.scaleMode == ScaleMode::ScaleToFit) {
    if (imageAspect > rectAspect) {
      // A 200 x 100 image in a 100 x 100 rect keeps the full width, becomes 50 high and moves up
      // by 25 to sit in the middle.
      target.height = rect.width / imageAspect;
      target.y += (rect.height - target.height) * 0.5f;
    } else {
      target.width = rect.height * imageAspect;
      target.x += (rect.width - target.width) * 0.5f;
    }
  } else if (item.scaleMode == ScaleMode::ScaleAndCrop) {
    if (imageAspect > rectAspect) {
      // The rect stays full and the image loses its sides: aspect 2 in a square rect keeps half,
      // so u runs from 0.25 to 0.75.
      const float keep = rectAspect / imageAspect;
      uvTopLeft.x = (1 - keep) * 0.5f;
      uvBottomRight.x = 1 - uvTopLeft.x;
    } else {
      const float keep = imageAspect / rectAspect;
      uvTopLeft.y = (1 - keep) * 0.5f;
      uvBottomRight.y = 1 - uvTopLeft.y;
    }
  }
  const glm::vec3 corners[4] = {{target.x, target.y, 0},
                                {target.xMax(), target.y, 0},
                                {target.xMax(), target.yMax(), 0},
                                {target.x, target.yMax(), 0}};
  quads_.quad(textures_.get(item.texture), corners, uvTopLeft, uvBottomRight, item.color.toVec4());
}

void GlRenderBackend::addPanel(const Rect& rect, const std::shared_ptr<Texture>& texture, const glm::vec4& color) {
  const glm::vec3 corners[4] = {
      {rect.x, rect.y, 0}, {rect.xMax(), rect.y, 0}, {rect.xMax(), rect.yMax(), 0}, {rect.x, rect.yMax(), 0}};
  // Without a background texture, the white texture is tinted with the panel colour times the
  // item's: an item alpha of 0.5 gives 0.375.
  const glm::vec4 tint = texture ? color : kPanelColor * color;
  quads_.quad(texture ? textures_.get(texture) : textures_.white(), corners, {0, 0}, {1, 1}, tint);
}

}  // namespace gm
