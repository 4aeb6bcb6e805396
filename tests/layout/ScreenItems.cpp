/*
 * Turns one recorded frame into lists of what a player can read and press: texts with their height
 * in pixels, controls with a drawn and a touch rectangle, plain pictures, and controls outside the
 * asked root that still take presses. ScreenItems::of() goes through the cameras' items, then the
 * canvas items, then the GUI items, and brings them all to pixels with y up. An empty root stands
 * for the whole screen. `banner` points into the frame record, so the record has to outlive the
 * result.
 */
#include "tests/layout/ScreenItems.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Renderer.h"
#include "platform/render/ui/UiGraphic.h"

namespace {

constexpr float kAdvancePerLineHeight = 0.5f;  // the headless estimate text meshes use too
// Camera and canvas items with less alpha than this count as not seen and enter none of the lists.
constexpr float kHiddenAlpha = 0.05f;

// The advert stand-ins stand for an advert network's views: their buttons are
// the network's, laid out by it, so they are no control of the game's.
bool isAdvertStandIn(std::string_view object) {
  // Matches by the start of the name, so longer names that begin this way belong to the advert as
  // well.
  return object.starts_with("BannerAd") || object.starts_with("InterstitialAd") ||
         object.starts_with("RewardedVideoAd");
}

// A dimmer that takes every press behind a dialog is no control to press.
bool coversTheScreen(const gm::Rect& r, const gm::FrameRecord& frame) {
  // Compares sizes only; where the rectangle lies plays no part.
  return r.width >= static_cast<float>(frame.screenWidth) && r.height >= static_cast<float>(frame.screenHeight);
}

struct TextLines {
  int lines = 0;
  std::size_t longest = 0;
};

// "Play\nAgain!" gives 2 lines and a longest of 6. An empty text still counts as one line, of
// length 0.
TextLines measure(std::string_view text) {
  TextLines out{1, 0};
  std::size_t current = 0;
  for (const char c : text) {
    if (c == '\n') {
      ++out.lines;
      current = 0;
    } else {
      out.longest = std::max(out.longest, ++current);
    }
  }
  return out;
}

// An empty text is blank too, since all_of holds for an empty range.
bool blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; });
}

glm::vec2 toPixels(const gm::CameraPass& pass, const glm::vec4& view) {
  // `view` is a point in camera space. Dividing by w brings it to -1..1, which is then spread over
  // the pass's own pixel rectangle: 0 lands in the middle, at 400 for a pass 800 wide that starts
  // at 0. A w of 0 has no such point.
  const glm::vec4 clip = pass.projection * view;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {pass.pixelRect.x + (ndc.x + 1.0f) * 0.5f * pass.pixelRect.width,
          pass.pixelRect.y + (ndc.y + 1.0f) * 0.5f * pass.pixelRect.height};
}

// A text mesh: its line's height on screen, facing the camera, and the shape
// its object's scale gives its glyphs.
ScreenText meshText(const gm::CameraPass& pass, const gm::DrawItem& item) {
  // The length of a matrix column is the scale along that axis, whatever the object's rotation.
  const float scaleX = glm::length(glm::vec3(item.world[0]));
  const float scaleY = glm::length(glm::vec3(item.world[1]));
  const float worldLine =
      static_cast<float>(item.fontSize > 0 ? item.fontSize : 10) * item.characterSize / 10.0f * scaleY;
  const glm::vec4 at = pass.view * item.world[3];
  // The line's height is added after the view matrix, straight up in camera space, so a tilted
  // text is not measured as shorter than its letters are.
  const float pixels = std::abs(toPixels(pass, at + glm::vec4(0.0f, worldLine, 0.0f, 0.0f)).y - toPixels(pass, at).y);
  return ScreenText{std::string(item.object), std::string(item.text), item.screenRect, pixels,
                    scaleY > 0.0f ? scaleX / scaleY : 0.0f};
}

float anchorShare(gm::TextAnchor anchor, bool horizontal) {
  return horizontal ? gm::textAnchorX(anchor) : gm::textAnchorY(anchor);
}

// A canvas or GUI label: its lines set in its rectangle by its alignment (y up).
gm::Rect placeLines(const gm::Rect& box, std::string_view text, float fontPixels, gm::TextAnchor alignment) {
  const TextLines lines = measure(text);
  const glm::vec2 size(static_cast<float>(lines.longest) * fontPixels * kAdvancePerLineHeight,
                       static_cast<float>(lines.lines) * fontPixels);
  // The share splits the room left over. "Play" at 20 pixels is 4 * 20 * 0.5 = 40 wide, so centred
  // in a box of 200 it starts 80 in. A text wider than its box leaves negative room and sticks
  // out, which lets a caller see the overflow.
  const float x = box.x + (box.width - size.x) * anchorShare(alignment, true);
  const float y = box.y + (box.height - size.y) * anchorShare(alignment, false);  // 0 lower, 1 upper
  return {x, y, size.x, size.y};
}

// A ray-tested sprite takes presses where its collider is.
gm::Rect colliderRect(const gm::CameraPass& pass, const gm::Collider& collider) {
  const gm::Bounds b = collider.bounds();
  // Starts inside out, so that the first corner sets both ends.
  glm::vec2 lo(1e9f), hi(-1e9f);
  // The three bits of `corner` choose the sides: 5 is +x, -y, +z. All eight are projected because,
  // seen at an angle, different corners can form the outline.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 p = b.center + b.extents() * glm::vec3(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                                           corner & 4 ? 1.0f : -1.0f);
    const glm::vec2 at = toPixels(pass, pass.view * glm::vec4(p, 1.0f));
    lo = glm::min(lo, at);
    hi = glm::max(hi, at);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

gm::Rect touchRectOf(gm::Engine& engine, std::string_view object, const gm::Rect& drawn) {
  const gm::SceneObject* found = engine.find(std::string(object));
  if (found == nullptr) return drawn;
  // The area that takes presses can be larger than the picture, so it is asked of the graphic and
  // not taken from the frame.
  if (const auto* graphic = found->getComponent<gm::UiGraphic>()) return graphic->raycastRect();
  return drawn;
}

bool contains(const gm::Rect& outer, const gm::Rect& inner) {
  // Shared edges count as inside, so two equal rectangles contain each other.
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

// A dialog's panel may take presses round its buttons, so none reach what is
// behind it: it holds them, it is no control of its own.
void dropBackingPanels(std::vector<ScreenControl>& controls) {
  std::vector<ScreenControl> kept;
  for (const ScreenControl& control : controls) {
    const bool backs = std::any_of(controls.begin(), controls.end(), [&](const ScreenControl& other) {
      // Equal rectangles are left alone, or two controls of the same shape would each remove the
      // other. The search runs over the full list and not over `kept`, so the result does not hang
      // on the order: of three nested controls only the innermost stays.
      return &other != &control && contains(control.rect, other.rect) && !(control.rect == other.rect);
    });
    if (!backs) kept.push_back(control);
  }
  controls.swap(kept);
}

// A collider with nothing drawn takes every press behind a dialog.
bool holdsEveryPress(gm::Engine& engine, const std::string& root) {
  if (root.empty()) return false;
  // Walks the scene's objects and not the frame, because a collider that draws nothing leaves no
  // item there.
  for (const auto& object : engine.objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    if (object->getComponent<gm::Collider>() == nullptr || object->getComponent<gm::Renderer>() != nullptr) continue;
    if (isUnder(engine, object->name(), root)) return true;
  }
  return false;
}

}  // namespace

bool isUnder(gm::Engine& engine, const std::string& object, const std::string& root) {
  const gm::SceneObject* found = engine.find(object);
  const gm::SceneObject* top = engine.find(root);
  // An object counts as under itself. Both names are resolved by find(), so one object stands for
  // each name.
  return found != nullptr && top != nullptr && (found == top || found->transform().isChildOf(top->transform()));
}

bool isUnderAny(gm::Engine& engine, const std::string& object, const std::string& root) {
  // Tries each object that bears the name and compares its ancestors by name, so several copies of
  // a control or a dialog are all considered.
  for (const auto& found : engine.objects()) {
    if (found->isDestroyed() || found->name() != object) continue;
    for (const gm::Transform* at = &found->transform(); at != nullptr; at = at->parent()) {
      if (at->sceneObject().name() == root) return true;
    }
  }
  return false;
}

ScreenItems ScreenItems::of(gm::Engine& engine, const gm::FrameRecord& frame, const std::string& root) {
  ScreenItems out;
  const auto wanted = [&](std::string_view object) {
    return root.empty() || isUnder(engine, std::string(object), root);
  };
  // Depends on the scene and the root, not on the item, so one walk over the objects serves the
  // whole frame.
  const bool modal = holdsEveryPress(engine, root);
  for (std::size_t camera = 0; camera < frame.cameras.size(); ++camera) {
    const gm::CameraPass& pass = frame.cameras[camera];
    for (const gm::DrawItem& item : pass.items) {
      if (item.color.a < kHiddenAlpha || isAdvertStandIn(item.object)) continue;
      const bool inRoot = wanted(item.object);
      if (inRoot && item.kind == gm::RenderKind::Text && !blank(item.text)) out.texts.push_back(meshText(pass, item));
      // Texts are done with here, and items off the UI layer or as large as the screen are neither
      // controls nor pictures.
      if (item.kind == gm::RenderKind::Text || item.layer != gm::Layers::kUI ||
          coversTheScreen(item.screenRect, frame)) {
        continue;
      }
      const gm::SceneObject* object = engine.find(std::string(item.object));
      const gm::Collider* collider = object != nullptr ? object->getComponent<gm::Collider>() : nullptr;
      const std::string name(item.object);
      // On the cameras' side a collider is what makes an item pressable; without one, a sprite is
      // only a picture.
      if (collider == nullptr) {
        if (inRoot && item.kind == gm::RenderKind::Sprite)
          out.pictures.push_back({name, item.screenRect, camera, item.sortingOrder});
        continue;
      }
      const ScreenControl control{name, item.screenRect, colliderRect(pass, *collider), camera, item.sortingOrder};
      if (inRoot) {
        out.controls.push_back(control);
      } else if (!modal) {
        out.liveOutside.push_back(control);
      }
    }
  }
  for (const gm::UiItem& item : frame.ui) {
    // Noted before the filters below, so the banner is found whatever its alpha and whichever root
    // was asked for.
    if (std::string_view(item.object) == "BannerAd") out.banner = &item;
    if (item.color.a < kHiddenAlpha) continue;
    // An advert's stand-in shows over whatever is open; its texts must read as the game's do.
    const bool standIn = isAdvertStandIn(item.object);
    if (!wanted(item.object) && !standIn) continue;
    if (item.kind == gm::UiKind::Text && !blank(item.text)) {
      const auto pixels = static_cast<float>(item.fontSize);
      out.texts.push_back({std::string(item.object), std::string(item.text),
                           placeLines(item.rect, item.text, pixels, item.alignment), pixels, 1.0f, standIn});
    }
    if (item.isButton && !standIn && !coversTheScreen(item.rect, frame))
      out.controls.push_back({std::string(item.object), item.rect, touchRectOf(engine, item.object, item.rect)});
  }
  // Has to wait until both the camera and the canvas controls are in, since a panel is known only
  // by the controls it surrounds. The GUI items below add texts alone.
  dropBackingPanels(out.controls);
  const auto height = static_cast<float>(frame.screenHeight);
  for (const gm::GuiItem& item : frame.gui) {
    if (!wanted(item.owner) || item.text.empty() || blank(item.text)) continue;
    // GUI rectangles count y downwards from the top. In a frame 720 high, one at y 10 with height
    // 30 ends at 40, so its lower edge is at 720 - 40 = 680 with y up.
    const gm::Rect yUp{item.rect.x, height - item.rect.yMax(), item.rect.width, item.rect.height};
    const auto pixels = static_cast<float>(item.style.fontSize > 0 ? item.style.fontSize : 14);
    out.texts.push_back({std::string(item.owner), std::string(item.text),
                         placeLines(yUp, item.text, pixels, item.style.alignment), pixels, 1.0f});
  }
  return out;
}
