#pragma once
#include <memory>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextAnchor.h"
#include "platform/render/Texture.h"
#include "platform/render/ui/UiImage.h"

namespace gm {

enum class UiKind { Text, Image, RawImage };

// One visible UI element of a frame, in draw order (later on top).
struct UiItem {
  std::string_view object;  // name of the scene object (an interned name: lasts)
  UiKind kind = UiKind::Image;
  Rect rect;    // pixels, y up
  Color color;  // including a pressed button's tint
  // Labels.
  std::string_view text;  // in the frame record's text store
  int fontSize = 14;      // pixels on screen (canvas scale applied)
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Images.
  std::shared_ptr<Sprite> sprite;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;  // what shows: 1 for simple images
  // Raw images.
  std::shared_ptr<Texture> texture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  // A button on the same object.
  bool isButton = false;
  bool pressed = false;
  bool interactable = true;
  int canvasOrder = 0;
};

}  // namespace gm
