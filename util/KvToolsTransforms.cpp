// Scene-object and transform helpers of KvTools.
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "util/KvTools.h"

namespace Kelvo {

// Switches scene objects on and off and copies positions and rotations between transforms. The
// single-axis setters read the world position, change a copy through SetVector3Axis and write the
// whole vector back. GetTransformValues and SetTransformValues work as a pair and must be given
// the same isLocal, or local numbers would be applied as world ones.
void KvTools::SetActiveOther(gm::SceneObject& _obj, gm::SceneObject& obj) {
  _obj.setActive(false);
  obj.setActive(true);
}

void KvTools::SetActiveFalse(gm::SceneObject& _obj) { _obj.setActive(false); }

void KvTools::SetActiveTrue(gm::SceneObject& _obj) { _obj.setActive(true); }

void KvTools::SetPosition(gm::Transform& trans, float value, Axis axis) {
  trans.setPosition(SetVector3Axis(trans.position(), value, axis));
}

void KvTools::SetPosition(gm::Transform& trans, const gm::Transform& trans2) { trans.setPosition(trans2.position()); }

void KvTools::SetPosition(gm::Transform& trans, const glm::vec3& position, Axis ignoreAxis) {
  const glm::vec3 current = trans.position();
  // The axis values 0 to 2 double as vector subscripts. With current (1, 2, 3), position (7, 8, 9)
  // and y ignored, the result is (7, 2, 9).
  const int kept = static_cast<int>(ignoreAxis);
  trans.setPosition(SetVector3Axis(position, current[kept], ignoreAxis));
}

glm::vec3 KvTools::SetVector3Axis(glm::vec3 pos, float value, Axis axis) {
  switch (axis) {
    case Axis::x:
      pos.x = value;
      break;
    case Axis::y:
      pos.y = value;
      break;
    case Axis::z:
      pos.z = value;
      break;
  }
  return pos;
}

TransfromObj KvTools::GetTransformValues(const gm::Transform& trans) { return GetTransformValues(trans, false); }

TransfromObj KvTools::GetTransformValues(const gm::Transform& trans, bool isLocal) {
  TransfromObj values;
  values.position = isLocal ? trans.localPosition() : trans.position();
  values.rotation = isLocal ? trans.localEulerAngles() : trans.eulerAngles();
  return values;
}

void KvTools::SetTransformValues(gm::Transform& trans, const TransfromObj& values, bool isLocal) {
  if (isLocal) {
    trans.setLocalPosition(values.position);
    trans.setLocalEulerAngles(values.rotation);
  } else {
    trans.setPosition(values.position);
    trans.setEulerAngles(values.rotation);
  }
}

void KvTools::SetTransformValues(gm::Transform& trans, const gm::Transform& values, bool isLocal) {
  // The values are read in full before the first write, so moving trans cannot disturb them even
  // if the two transforms are related.
  SetTransformValues(trans, GetTransformValues(values, isLocal), isLocal);
}

}  // namespace Kelvo
