/*
 * Splits an anchor into fractions of the text block, measured from its left and bottom edges,
 * which TextMesh::bounds() uses to place its box.
 */
#include "platform/render/TextAnchor.h"

namespace gm {

float textAnchorX(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return 0.0f;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    // The three right-hand anchors end here.
    default:
      return 1.0f;
  }
}

float textAnchorY(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 0.0f;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return 0.5f;
    // The three upper anchors: y runs up, so the top is 1.
    default:
      return 1.0f;
  }
}

}  // namespace gm
