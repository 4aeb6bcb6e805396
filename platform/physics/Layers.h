#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gm {

// The 32 object layers and their names, shared by the whole process.
// Built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI", 8 "ShipsLayer", 9 "ShipsLayer_Hunter", 27 "Trees", 28 "GreyWillow",
// 29 "Props", 30 "JungleProps", 31 "VillageProps".
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kTransparentFX = 1;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kWater = 4;
  static constexpr int kUI = 5;
  static constexpr std::int32_t kAllLayers = -1;
  // Every layer but "Ignore Raycast": what ray casts use unless told otherwise.
  static constexpr std::int32_t kDefaultRaycastLayers = ~(std::int32_t{1} << kIgnoreRaycast);

  Layers() = delete;

  // The layer with this exact name, or -1 when no layer has it.
  static int layerFromName(std::string_view name);
  // The name of a layer, or "" when it has none or is out of range.
  static std::string layerToName(int layer);
  // Names a layer; false (and a log line) when out of range or the name is used by another layer.
  static bool setLayerName(int layer, std::string name);
  // The mask of the named layers; unknown names are skipped.
  static std::int32_t mask(std::initializer_list<std::string_view> names);
  static constexpr std::int32_t maskOf(int layer) {
    return layer >= 0 && layer < kCount ? static_cast<std::int32_t>(std::uint32_t{1} << layer) : 0;
  }
};

}  // namespace gm
