#include "assets/ModelKind.h"

#include "assets/ModelShape.h"

namespace gm {

std::string_view modelKindName(ModelKind kind) {
  switch (kind) {
    case ModelKind::Gorilla: return "Gorilla";
    case ModelKind::Lion: return "Lion";
    case ModelKind::Wolf: return "Wolf";
    case ModelKind::Bear: return "Bear";
    case ModelKind::Hippo: return "Hippo";
    case ModelKind::Zebra: return "Zebra";
    case ModelKind::Deer: return "Deer";
    case ModelKind::Cheetah: return "Cheetah";
    case ModelKind::Panther: return "Panther";
    case ModelKind::Elephant: return "Elephant";
    case ModelKind::Hunter: return "Hunter";
    case ModelKind::Soldier: return "Soldier";
  }
  return "Model";
}

Color modelBodyColor(ModelKind kind) { return shapeOf(kind).parts.front().color; }

}  // namespace gm
