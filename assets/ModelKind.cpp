/*
 * Turns kinds into display names, the games' object names into kinds, and a kind into its main
 * colour.
 */
#include "assets/ModelKind.h"

#include "assets/ModelShape.h"

namespace gm {

std::string_view modelKindName(ModelKind kind) {
  switch (kind) {
    case ModelKind::Gorilla:
      return "Gorilla";
    case ModelKind::Lion:
      return "Lion";
    case ModelKind::Wolf:
      return "Wolf";
    case ModelKind::Bear:
      return "Bear";
    case ModelKind::Hippo:
      return "Hippo";
    case ModelKind::Zebra:
      return "Zebra";
    case ModelKind::Deer:
      return "Deer";
    case ModelKind::Cheetah:
      return "Cheetah";
    case ModelKind::Panther:
      return "Panther";
    case ModelKind::Elephant:
      return "Elephant";
    case ModelKind::Hunter:
      return "Hunter";
    case ModelKind::Soldier:
      return "Soldier";
  }
  return "Model";
}

// The games' own spellings are tried first, then each kind's display name, so "LION" is found in
// the table and "Lion" in the second loop. The match is exact and case-sensitive: "lion" gives
// none.
std::optional<ModelKind> modelKindForName(std::string_view name) {
  struct Entry {
    std::string_view name;
    ModelKind kind;
  };
  static constexpr Entry kGameNames[] = {
      {"LION", ModelKind::Lion},          {"Wolf", ModelKind::Wolf},        {"Deer new2", ModelKind::Deer},
      {"cheetahh", ModelKind::Cheetah},   {"panther", ModelKind::Panther},  {"BEAR", ModelKind::Bear},
      {"HIPPOPOTAMUS", ModelKind::Hippo}, {"ZEBRA", ModelKind::Zebra},      {"ELEPHANT", ModelKind::Elephant},
      {"Gorilla2", ModelKind::Gorilla},   {"Gorilla3", ModelKind::Gorilla},
  };
  for (const Entry& e : kGameNames) {
    if (e.name == name) return e.kind;
  }
  for (ModelKind kind : kAllModelKinds) {
    if (modelKindName(kind) == name) return kind;
  }
  return std::nullopt;
}

// Builds the whole shape to read one colour. This relies on the body being the first part, which
// both fourLegged and twoLegged ensure by adding it before anything else.
Color modelBodyColor(ModelKind kind) { return shapeOf(kind).parts.front().color; }

}  // namespace gm
