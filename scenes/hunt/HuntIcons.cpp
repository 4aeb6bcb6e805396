#include "scenes/hunt/HuntIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "assets/ModelIcon.h"
#include "assets/ModelKind.h"
#include "hunt/AnimalTypes.h"
#include "platform/render/Texture.h"
#include "scenes/hunt/HuntModels.h"

namespace {

constexpr int kPixels = 96;

std::uint8_t byte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The model's picture where it covers a point of the disc (-1..1, y down), else nothing.
std::optional<gm::Color> pictureAt(const gm::Texture* picture, float x, float y) {
  constexpr float kInset = 0.8f;  // of the disc's radius: the picture sits inside the rim
  if (picture == nullptr || std::abs(x) > kInset || std::abs(y) > kInset) return std::nullopt;
  const int px = std::clamp(static_cast<int>((x / kInset * 0.5f + 0.5f) * picture->width()), 0, picture->width() - 1);
  const int py = std::clamp(static_cast<int>((y / kInset * 0.5f + 0.5f) * picture->height()), 0, picture->height() - 1);
  const gm::Color c = picture->pixel(px, py);
  if (c.a < 0.01f) return std::nullopt;
  return c;
}

// A light disc rimmed in the kind's body colour, the kind's model pictured on it.
std::vector<std::uint8_t> paintPixels(int kindIndex) {
  const auto type = static_cast<Kelvo::AnimalTypes>(kindIndex);
  const std::optional<gm::ModelKind> model = HuntModels::modelKindOf(type);
  const gm::Color body = model ? gm::modelBodyColor(*model) : gm::Color(0.5f, 0.5f, 0.5f);
  const std::shared_ptr<gm::Sprite> modelPicture = model ? gm::ModelIcon::sprite(*model) : nullptr;
  const gm::Texture* picture = modelPicture ? modelPicture->texture().get() : nullptr;
  const gm::Color fill(0.95f, 0.93f, 0.86f);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kPixels * kPixels * 4));
  for (int py = 0; py < kPixels; ++py) {
    for (int px = 0; px < kPixels; ++px) {
      const float x = (static_cast<float>(px) + 0.5f) * 2.0f / kPixels - 1.0f;
      const float y = (static_cast<float>(py) + 0.5f) * 2.0f / kPixels - 1.0f;
      const float r = std::sqrt(x * x + y * y);
      const float coverage = std::clamp((1.0f - r) * kPixels * 0.5f, 0.0f, 1.0f);
      gm::Color c = r > 0.86f ? body : fill;
      if (const auto seen = pictureAt(picture, x, y)) {
        const float a = seen->a;
        c = gm::Color(seen->r * a + c.r * (1.0f - a), seen->g * a + c.g * (1.0f - a), seen->b * a + c.b * (1.0f - a));
      }
      std::uint8_t* out = &rgba[static_cast<std::size_t>((py * kPixels + px) * 4)];
      out[0] = byte(c.r);
      out[1] = byte(c.g);
      out[2] = byte(c.b);
      out[3] = byte(coverage);
    }
  }
  return rgba;
}

// Painted when its pixels are first read (a renderer uploading it), so a run
// that never shows the icon never paints it nor the model's picture under it.
std::shared_ptr<gm::Sprite> paintIcon(int kindIndex) {
  auto texture = gm::Texture::paintedOnFirstUse("HuntIcon" + std::to_string(kindIndex), kPixels, kPixels,
                                                [kindIndex] { return paintPixels(kindIndex); });
  return gm::Sprite::fromTexture(std::move(texture), static_cast<float>(kPixels));
}

}  // namespace

const std::vector<std::shared_ptr<gm::Sprite>>& HuntIcons::byKind() {
  // Painted on the first call only; later calls return the same vector, so the reference stays
  // valid and the sprites are shared.
  static const std::vector<std::shared_ptr<gm::Sprite>> icons = [] {
    std::vector<std::shared_ptr<gm::Sprite>> made;
    for (int i = 0; i < Kelvo::kAnimalTypeCount; ++i) made.push_back(paintIcon(i));
    return made;
  }();
  return icons;
}
