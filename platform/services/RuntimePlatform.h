#pragma once

namespace gm {

// Touch controls read the touch list on a phone and the mouse on a desktop.
enum class RuntimePlatform { Phone, Desktop };

}  // namespace gm
