#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "platform/render/Color.h"

namespace gm {

// The animals and people the games show, each built from primitives.
enum class ModelKind { Gorilla, Lion, Wolf, Bear, Hippo, Zebra, Deer, Cheetah, Panther, Elephant, Hunter, Soldier };

inline constexpr std::array<ModelKind, 12> kAllModelKinds{ModelKind::Gorilla,  ModelKind::Lion,    ModelKind::Wolf,
                                                          ModelKind::Bear,     ModelKind::Hippo,   ModelKind::Zebra,
                                                          ModelKind::Deer,     ModelKind::Cheetah, ModelKind::Panther,
                                                          ModelKind::Elephant, ModelKind::Hunter,  ModelKind::Soldier};

// "Gorilla", "Lion", ...
std::string_view modelKindName(ModelKind kind);
// The kind the games' object names stand for ("LION", "Wolf", "Deer new2",
// "cheetahh", "panther", "BEAR", "HIPPOPOTAMUS", "ZEBRA", "ELEPHANT", the
// gorillas, hunters and soldiers), or the kind's own name; none for others.
std::optional<ModelKind> modelKindForName(std::string_view objectName);
// The colour of the kind's body, the part that tells the kinds apart on screen.
Color modelBodyColor(ModelKind kind);

}  // namespace gm
