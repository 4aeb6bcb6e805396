#pragma once

namespace Kelvo {

// Editor visibility flags of a component; the forwarders are kept out of the property view.
struct HideFlags {
  static constexpr int None = 0;
  static constexpr int HideInInspector = 2;
};

}  // namespace Kelvo
