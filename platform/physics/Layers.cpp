/*
 * Keeps one process-wide table of layer names, built on first use, and translates between names,
 * layer numbers and bit masks. Lookups compare exact names from layer 0 upwards, and setLayerName
 * uses the same lookup to keep names unique.
 */
#include "platform/physics/Layers.h"

#include <array>

#include "platform/core/Log.h"

namespace gm {
namespace {

std::array<std::string, Layers::kCount>& names() {
  static std::array<std::string, Layers::kCount> table = [] {
    std::array<std::string, Layers::kCount> t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    // The games' own layers: animals and the gorilla's sensing, then far scenery for culling.
    t[8] = "ShipsLayer";
    t[9] = "ShipsLayer_Hunter";
    t[27] = "Trees";
    t[28] = "GreyWillow";
    t[29] = "Props";
    t[30] = "JungleProps";
    t[31] = "VillageProps";
    return t;
  }();
  return table;
}

}  // namespace

int Layers::layerFromName(std::string_view name) {
  // Unnamed layers hold an empty string, so without this test an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  const auto& table = names();
  for (int i = 0; i < kCount; ++i) {
    if (table[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string Layers::layerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return names()[static_cast<std::size_t>(layer)];
}

bool Layers::setLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) {
    Log::error("Layers: layer " + std::to_string(layer) + " is out of range 0..31; \"" + name + "\" not named");
    return false;
  }
  // An empty name finds no holder, so several layers can be left unnamed. Giving a layer the name
  // it already has also succeeds.
  const int holder = layerFromName(name);
  if (holder >= 0 && holder != layer) {
    Log::error("Layers: \"" + name + "\" already names layer " + std::to_string(holder));
    return false;
  }
  names()[static_cast<std::size_t>(layer)] = std::move(name);
  return true;
}

std::int32_t Layers::mask(std::initializer_list<std::string_view> layerNames) {
  std::uint32_t bits = 0;
  for (std::string_view name : layerNames) {
    const int layer = layerFromName(name);
    // The shift is unsigned so that layer 31 works too. With the built-in names, "Water" and "UI"
    // give 16 + 32 = 48.
    if (layer >= 0) bits |= std::uint32_t{1} << layer;
  }
  return static_cast<std::int32_t>(bits);
}

}  // namespace gm
