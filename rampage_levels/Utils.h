#pragma once
#include <glm/glm.hpp>

namespace gm {
class Transform;
}

namespace rampage {

// Screen scaling from the 960 x 640 reference screen of the immediate-mode
// drawings, and two device questions.
class Utils {
 public:
  static float getX(float v);
  static float getY(float v);
  // getY, scaled no more than getX scales: on a screen narrower than the
  // reference (portrait) the drawings keep their shape instead of stretching
  // tall; on wider screens it is getY.
  static float getFitY(float v);
  static float percX(float v);
  static float percY(float v);
  static glm::vec3 getVector3(glm::vec3 v);
  static void makeMultiresObject(gm::Transform& t);
  static float getMultiObjectX(const gm::Transform& t);
  static float getMultiObjectY(const gm::Transform& t);
  static float getMultiObjPosX(float x);
  // True on the frame the back (escape) key goes down.
  bool isBackKeyPressed() const;
  // True when the network is reachable through a local-area network or carrier data.
  static bool isInternetConnected();
};

}  // namespace rampage
