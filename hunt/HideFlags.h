#pragma once

namespace Kelvo {

// Editor visibility flags of a component; the forwarders are kept out of the property view.
enum HideFlags : int { None = 0, HideInInspector = 2 };

}  // namespace Kelvo
