#include "scenes/settings/CaptionLine.h"

#include "platform/audio/Captions.h"
#include "platform/core/Scene.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "scenes/hunt/HuntUi.h"

namespace {

constexpr int kCanvasOrder = 30;  // over both HUDs, under the pause panels and the settings
const glm::vec2 kBand(560.0f, 46.0f);
constexpr float kBandHeight = 120.0f;  // its middle above the view's
// The HUD's clock panel hangs 78 of its 720 units from the top, 52 units of
// this canvas; both grow with the interface size, so the band grows only
// while it stays below the clock.
constexpr float kClockRoom = 52.0f;
const glm::vec2 kFit(kBand.x, 2.0f * (kBandHeight + kBand.y / 2.0f + kClockRoom));
const gm::Color kShade(0.02f, 0.02f, 0.04f, 0.82f);
const gm::Color kInk(1.0f, 0.95f, 0.7f);

}  // namespace

CaptionLine& CaptionLine::addTo(gm::Scene& scene) {
  gm::SceneObject& canvas = HuntUi::canvas(scene, "CaptionCanvas", kCanvasOrder);
  // Laid out for 16:9, as the settings are: the band keeps its size on wider and narrower screens.
  canvas.getComponent<gm::Canvas>()->widestAspect = 16.0f / 9.0f;
  canvas.getComponent<gm::Canvas>()->narrowestAspect = 16.0f / 9.0f;
  canvas.getComponent<gm::Canvas>()->fitSize = kFit;
  // Above the middle of the view, clear of the HUD's corners, the clock and the banner.
  gm::UiImage& band =
      HuntUi::image("CaptionBand", canvas.transform(), {0.0f, kBandHeight}, kBand, kShade, HuntUi::roundedSprite(kBand));
  gm::UiText& text =
      HuntUi::label("CaptionText", band.transform(), {0.0f, 0.0f}, kBand - glm::vec2(16.0f, 0.0f), 22, "", kInk);
  band.sceneObject().setActive(false);
  return canvas.addComponent<CaptionLine>([&](CaptionLine& line) {
    line.band = band.sceneObject();
    line.text = text;
  });
}

void CaptionLine::onLateFrame() {
  const std::string_view now = gm::Captions::enabled() ? gm::Captions::current() : std::string_view();
  if (band && band->activeSelf() != !now.empty()) band->setActive(!now.empty());
  if (text && !now.empty() && text->text != now) text->text.assign(now);
}
