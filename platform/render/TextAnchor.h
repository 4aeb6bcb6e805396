#pragma once

namespace gm {

// Which point of a text block sits on its position (text meshes) or where the
// text sits in its rectangle (labels).
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0, 0.5 or 1 across and up, for a given anchor.
float textAnchorX(TextAnchor anchor);
float textAnchorY(TextAnchor anchor);

}  // namespace gm
