#pragma once
#include <array>
#include <string_view>

#include "platform/render/Color.h"

namespace gm {

// The animals and people the games show, each built from primitives.
enum class ModelKind { Gorilla, Lion, Wolf, Bear, Hippo, Zebra, Deer, Cheetah, Panther, Elephant, Hunter, Soldier };

inline constexpr std::array<ModelKind, 12> kAllModelKinds{
    ModelKind::Gorilla, ModelKind::Lion,    ModelKind::Wolf,    ModelKind::Bear,     ModelKind::Hippo,  ModelKind::Zebra,
    ModelKind::Deer,    ModelKind::Cheetah, ModelKind::Panther, ModelKind::Elephant, ModelKind::Hunter, ModelKind::Soldier};

// "Gorilla", "Lion", ...
std::string_view modelKindName(ModelKind kind);
// The colour of the kind's body, the part that tells the kinds apart on screen.
Color modelBodyColor(ModelKind kind);

}  // namespace gm
