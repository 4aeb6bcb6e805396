#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Color.h"

namespace gm {

// A solid described by its signed distance (negative inside): smooth pieces
// (ellipsoids, tapered limbs, rounded boxes) melted into one another where
// they meet, with a colour over the surface. Meshed once by SurfaceMesher.
class SdfShape {
 public:
  // A colour over the surface from the point and the colour the pieces give.
  using Pattern = std::function<Color(glm::vec3 point, Color base)>;

  // Each piece melts into those before it over `blend` units.
  SdfShape& ellipsoid(glm::vec3 centre, glm::vec3 radii, Color color, float blend = 0.06f,
                      glm::vec3 eulerDegrees = glm::vec3(0.0f));
  // A round limb from `from` (radius rFrom) to `to` (radius rTo).
  SdfShape& limb(glm::vec3 from, glm::vec3 to, float rFrom, float rTo, Color color, float blend = 0.06f);
  SdfShape& roundedBox(glm::vec3 centre, glm::vec3 halfSize, float rounding, Color color, float blend = 0.04f,
                       glm::vec3 eulerDegrees = glm::vec3(0.0f));
  // The last piece added is cut away instead (a mouth, the hollow of an ear).
  SdfShape& carved();
  // The last piece's surface ruffled by `amount` units, `frequency` bumps a unit: fur, a mane.
  SdfShape& ruffled(float amount, float frequency);
  SdfShape& pattern(Pattern paint);

  float distance(glm::vec3 p) const;
  Color colorAt(glm::vec3 p) const;
  glm::vec3 normalAt(glm::vec3 p, float step) const;
  // The box every piece lies in.
  void bounds(glm::vec3& lo, glm::vec3& hi) const;
  bool empty() const { return pieces_.empty(); }

 private:
  enum class Kind { Ellipsoid, Limb, Box };
  struct Piece {
    Kind kind;
    glm::vec3 a{0.0f};  // centre, or the limb's start
    glm::vec3 b{0.0f};  // radii, half size, or the limb's end
    float ra = 0.0f;    // limb radii or box rounding
    float rb = 0.0f;
    glm::mat3 toLocal{1.0f};  // inverse turn of ellipsoids and boxes
    Color color;
    float blend = 0.05f;
    bool carve = false;
    float ruffle = 0.0f;
    float ruffleFrequency = 1.0f;
  };
  static float pieceDistance(const Piece& piece, glm::vec3 p);
  static float smoothDistance(const Piece& piece, glm::vec3 p);
  Piece& add(Kind kind, Color color, float blend);

  std::vector<Piece> pieces_;
  Pattern pattern_;
};

}  // namespace gm
