#pragma once
#include <string>
#include <variant>
#include <vector>

namespace gm {

// A stored preference; monostate marks a key deleted this frame.
using PreferenceValue = std::variant<std::monostate, int, float, std::string>;

struct PreferenceChange {
  std::string key;
  PreferenceValue value;  // monostate: delete the key
};

// Everything one frame changed, committed in one transaction.
struct PreferenceBatch {
  bool clearFirst = false;  // deleteAll happened during the frame
  std::vector<PreferenceChange> changes;
};

}  // namespace gm
