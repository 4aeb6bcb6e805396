/*
 * Turns the live cameras, renderers and canvases into one frame record. build first has prepare
 * work out each renderer's world box and gather the parts of models, then fills one pass per
 * camera from that shared work, and last adds the UI graphics. The passes read prepared_ by the
 * index of the renderers' list, so that list must not change between prepare and the last pass.
 * Slots written on model roots hold for one build, told apart by frameSerial_. Texts go into the
 * frame's text store, which build itself does not reset.
 */
#include "platform/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiDrawOrder.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiRawImage.h"
#include "platform/render/ui/UiText.h"

namespace gm {
namespace {

// A camera's projection, worked out once per pass rather than once per point.
struct Projector {
  explicit Projector(const Camera& camera)
      : viewProjection(camera.viewProjectionMatrix()),
        viewport(camera.pixelRect()),
        position(camera.transform().position()),
        forward(camera.transform().forward()),
        nearPlane(camera.nearClipPlane),
        farPlane(camera.farClipPlane),
        orthographic(camera.orthographic) {}

  // Pixels (y up) and the depth in front of the camera, as Camera::worldToScreenPoint.
  glm::vec3 toScreen(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // For a perspective camera w nears zero at points level with it; the floor keeps the division
    // finite.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    // Clip space runs from -1 to 1 across the viewport: with x 100 and width 800, clip.x / w = 0.5
    // lands on 100 + 1.5 * 0.5 * 800 = 700. The depth is measured along forward in world units, so
    // it compares directly with the near and far planes.
    return {viewport.x + (clip.x / w + 1.0f) * 0.5f * viewport.width,
            viewport.y + (clip.y / w + 1.0f) * 0.5f * viewport.height, glm::dot(world - position, forward)};
  }

  glm::mat4 viewProjection;
  Rect viewport;
  glm::vec3 position;
  glm::vec3 forward;
  float nearPlane;
  float farPlane;
  bool orthographic;
};

// The bounds on screen, or nothing when they lie wholly behind the camera,
// beyond its far plane or outside its viewport. A box reaching behind the
// camera covers the viewport.
bool projectBounds(const Projector& camera, const Bounds& bounds, Rect& out) {
  const Rect& viewport = camera.viewport;
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  bool anyAhead = false, anyBehind = false, anyBeforeFar = false;
  const glm::vec3 e = bounds.extents();
  // Each of the three low bits picks a side on one axis: corner 5 is binary 101, so +x, -y, +z.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 p =
        bounds.center + glm::vec3((corner & 1) ? e.x : -e.x, (corner & 2) ? e.y : -e.y, (corner & 4) ? e.z : -e.z);
    const glm::vec3 s = camera.toScreen(p);
    if (s.z < camera.farPlane) anyBeforeFar = true;
    // A perspective corner short of the near plane has no usable screen point, so it is only
    // noted. Orthographic corners are projected at whatever depth.
    if (s.z < camera.nearPlane && !camera.orthographic) {
      anyBehind = true;
      continue;
    }
    anyAhead = true;
    lo = glm::min(lo, glm::vec2(s));
    hi = glm::max(hi, glm::vec2(s));
  }
  if (!anyAhead || !anyBeforeFar) return false;
  if (anyBehind) {
    out = viewport;
    return true;
  }
  out = Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  // Touching the viewport edge counts: a flat sprite has zero width on one axis.
  return out.x <= viewport.xMax() && viewport.x <= out.xMax() && out.y <= viewport.yMax() && viewport.y <= out.yMax();
}

// The static casts rely on kind() naming the renderer's real class. Fields of the other kinds keep
// the defaults of the freshly added item.
void fillKind(const Renderer& renderer, TextArena& texts, DrawItem& item) {
  switch (renderer.kind()) {
    case RenderKind::Mesh:
      item.mesh = static_cast<const MeshRenderer&>(renderer).mesh;
      item.shape = static_cast<const MeshRenderer&>(renderer).shape;
      break;
    case RenderKind::Sprite: {
      const auto& sprite = static_cast<const SpriteRenderer&>(renderer);
      item.sprite = sprite.sprite;
      item.flipX = sprite.flipX;
      item.flipY = sprite.flipY;
      break;
    }
    case RenderKind::Text: {
      const auto& text = static_cast<const TextMesh&>(renderer);
      item.text = texts.store(text.text);
      item.fontSize = text.fontSize;
      item.characterSize = text.characterSize;
      item.lineSpacing = text.lineSpacing;
      item.anchor = text.anchor;
      item.alignment = text.alignment;
      break;
    }
  }
}

// Meshes first in creation order, then sprites and texts by sorting order, far
// to near; creation order breaks ties, so no stable sort (and its buffer) is needed.
Bounds unionOf(const Bounds& a, const Bounds& b) {
  const glm::vec3 lo = glm::min(a.min(), b.min()), hi = glm::max(a.max(), b.max());
  return Bounds{(lo + hi) * 0.5f, hi - lo};
}

bool drawsBefore(const DrawItem& a, const DrawItem& b) {
  const bool aMesh = a.kind == RenderKind::Mesh, bMesh = b.kind == RenderKind::Mesh;
  if (aMesh != bMesh) return aMesh;
  if (!aMesh) {
    // Sorting order outranks distance: order 0 at distance 5 comes before order 1 at distance 50.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.distance != b.distance) return a.distance > b.distance;
  }
  return a.sequence < b.sequence;
}

}  // namespace

void FrameBuilder::build(const Engine& engine, RenderSystem& render, FrameRecord& frame) {
  frame.frame = engine.time().frameCount;
  frame.screenWidth = Screen::width();
  frame.screenHeight = Screen::height();
  frame.ui.clear();
  frame.uiUnderGuiCount = 0;
  // Must come before the passes: every camera reads the boxes and model slots made here.
  prepare(render);
  Camera::allCameras(cameras_);
  // Passes are kept, not cleared, so their item lists keep their storage.
  frame.cameras.resize(cameras_.size());
  for (std::size_t i = 0; i < cameras_.size(); ++i) fillPass(*cameras_[i], render, frame, frame.cameras[i]);
  addUi(render, frame);
}

void FrameBuilder::prepare(RenderSystem& render) {
  // Unique across builders (a record built on the side has its own), so a
  // model root's note from another build never reads as this one's.
  static std::uint64_t lastSerial = 0;
  // The first serial is 1; a mesh's stillness note starts at frame 0, so a serial of 0 would read
  // as already counted.
  frameSerial_ = ++lastSerial;
  prepared_.clear();
  models_.clear();
  for (const Renderer* renderer : render.renderers().items()) {
    Prepared& p = prepared_.emplace_back();
    p.bounds = renderer->bounds();
    p.model = modelOf(*renderer, p.bounds);
    if (renderer->kind() == RenderKind::Mesh) {
      p.framesUnmoved = static_cast<const MeshRenderer&>(*renderer).framesUnmoved(frameSerial_);
    }
  }
}

int FrameBuilder::modelOf(const Renderer& renderer, const Bounds& bounds) {
  const Transform* root = renderer.transform().modelRoot();
  if (root == nullptr) return -1;
  // The first part met in this build opens a slot and stamps the root with the serial; later parts
  // find the stamp and only widen the box.
  if (root->modelFrame_ != frameSerial_) {
    root->modelFrame_ = frameSerial_;
    root->modelSlot_ = static_cast<std::uint32_t>(models_.size());
    models_.push_back(Model{bounds, 1, -1, false});
  } else {
    Model& model = models_[root->modelSlot_];
    model.bounds = unionOf(model.bounds, bounds);
    ++model.parts;
  }
  return static_cast<int>(root->modelSlot_);
}

void FrameBuilder::fillPass(const Camera& camera, RenderSystem& render, FrameRecord& frame, CameraPass& pass) {
  pass.camera = camera.name();
  pass.depth = camera.depth;
  pass.pixelRect = camera.pixelRect();
  pass.clearFlags = camera.clearFlags;
  pass.backgroundColor = camera.backgroundColor;
  pass.orthographic = camera.orthographic;
  pass.view = camera.viewMatrix();
  pass.projection = camera.projectionMatrix();
  pass.position = camera.transform().position();
  pass.items.clear();
  const Projector projector(camera);
  // A new number puts each model's remembered answer out of date at once, with no loop to reset
  // them.
  const int passSerial = ++passSerial_;
  // A part's box lies inside its model's, so a model the camera cannot see
  // hides every part: the same parts are left out as when each is tested.
  const auto modelSeen = [&](int slot) {
    Model& model = models_[static_cast<std::size_t>(slot)];
    // A lone part gets the same test on its own box below, so testing the model too would gain
    // nothing.
    if (model.parts < 2) return true;
    if (model.testedInPass != passSerial) {
      Rect ignored;
      model.testedInPass = passSerial;
      model.seen = projectBounds(projector, model.bounds, ignored);
    }
    return model.seen;
  };
  int sequence = 0;
  const std::vector<Renderer*>& renderers = render.renderers().items();
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    const Renderer* renderer = renderers[i];
    const int layer = renderer->sceneObject().layer();
    // The tests run before an item is added, so a renderer left out needs no undoing, and the
    // part's own projection comes last.
    if (!camera.drawsLayer(layer)) continue;
    const Prepared& prepared = prepared_[i];
    if (prepared.model >= 0 && !modelSeen(prepared.model)) continue;
    const Bounds& bounds = prepared.bounds;
    const float distance = glm::length(bounds.center - pass.position);
    // Measured to the box's centre, not its nearest side: with a limit of 50, a centre 60 away is
    // left out even when the box reaches closer.
    if (distance > camera.cullDistanceFor(layer)) continue;
    Rect screenRect;
    if (!projectBounds(projector, bounds, screenRect)) continue;
    DrawItem& item = pass.items.emplace_back();
    item.bounds = bounds;
    item.distance = distance;
    item.screenRect = screenRect;
    item.object = renderer->name();
    item.kind = renderer->kind();
    item.color = renderer->color;
    item.world = item.kind == RenderKind::Text ? static_cast<const TextMesh&>(*renderer).textWorld()
                                               : renderer->transform().localToWorldMatrix();
    // glm stores matrices by column, so world[3] is the translation of the matrix just set.
    item.screenPosition = projector.toScreen(glm::vec3(item.world[3]));
    item.layer = layer;
    item.sortingOrder = renderer->sortingOrder;
    item.sequence = sequence++;
    item.drawId = renderer->drawId();
    item.framesUnmoved = prepared.framesUnmoved;
    fillKind(*renderer, frame.textStore, item);
  }
  std::sort(pass.items.begin(), pass.items.end(), drawsBefore);
}

void FrameBuilder::addUi(RenderSystem& render, FrameRecord& frame) {
  const std::vector<UiDrawOrder::Entry>& entries = uiOrder_.collect(render.canvases());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // firstOverGui counts entries while uiUnderGuiCount counts items, and the two part when an
    // entry is dropped below: with a first index of 3 and one drop before it, the count is 2.
    if (i == uiOrder_.firstOverGui()) frame.uiUnderGuiCount = frame.ui.size();
    const UiDrawOrder::Entry& entry = entries[i];
    const UiGraphic& graphic = *entry.graphic;
    UiItem& item = frame.ui.emplace_back();
    item.object = graphic.name();
    item.rect = graphic.screenRect();
    item.color = graphic.color;
    item.canvasOrder = entry.canvasOrder;
    if (const auto* text = dynamic_cast<const UiText*>(&graphic)) {
      item.kind = UiKind::Text;
      item.text = frame.textStore.store(text->text);
      const Canvas* canvas = graphic.canvas();
      // The canvas scale is applied here and rounded, halves away from zero: 15 at 1.5 is 22.5,
      // stored as 23.
      item.fontSize = static_cast<int>(
          std::lround(static_cast<float>(text->fontSize) * (canvas != nullptr ? canvas->scaleFactor() : 1.0f)));
      item.alignment = text->alignment;
    } else if (const auto* image = dynamic_cast<const UiImage*>(&graphic)) {
      item.kind = UiKind::Image;
      item.sprite = image->sprite;
      item.imageType = image->type;
      item.fillMethod = image->fillMethod;
      item.fillOrigin = image->fillOrigin;
      item.fillClockwise = image->fillClockwise;
      item.fillAmount = image->visibleFraction();
    } else if (const auto* raw = dynamic_cast<const UiRawImage*>(&graphic)) {
      item.kind = UiKind::RawImage;
      item.texture = raw->texture;
      item.uvRect = raw->uvRect;
    } else {
      // A graphic of no kind known here gives back the item just added; item must not be used
      // after this.
      frame.ui.pop_back();
      continue;
    }
    if (const UiButton* button = graphic.getComponent<UiButton>(); button != nullptr && button->isActiveAndEnabled()) {
      item.isButton = true;
      item.pressed = button->isPressed();
      item.interactable = button->interactable;
      // Only the graphic the button names as its own takes the tint and the pressed sprite;
      // another graphic on the object still gets the button flags.
      if (button->graphic() == &graphic) {
        item.color = item.color * button->currentTint();
        if (button->transition == ButtonTransition::SpriteSwap && item.pressed && button->pressedSprite) {
          item.sprite = button->pressedSprite;
        }
      }
    }
  }
  // An index at or past the end was never met in the loop, even when there are no entries, so the
  // whole list counts as under the GUI.
  if (uiOrder_.firstOverGui() >= entries.size()) frame.uiUnderGuiCount = frame.ui.size();
}

}  // namespace gm
