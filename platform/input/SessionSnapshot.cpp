/*
 * Writes the state a session ended in as JSON text. The ordered JSON type keeps keys in insertion
 * order, so the order of the steps here is part of the output.
 */
#include "platform/input/SessionSnapshot.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PreferenceStore.h"

namespace gm {
namespace {

using Json = nlohmann::ordered_json;

Json savedValues() {
  Json saved = Json::object();
  if (!PreferenceStore::isOpen()) return saved;
  for (const PreferenceChange& entry : PreferenceStore::instance().values()) {
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          // Floats are widened to double explicitly; an entry holding no value (monostate) matches
          // neither branch and is left out.
          if constexpr (std::is_same_v<T, float>) {
            saved[entry.key] = static_cast<double>(value);
          } else if constexpr (!std::is_same_v<T, std::monostate>) {
            saved[entry.key] = value;
          }
        },
        entry.value);
  }
  return saved;
}

Json objectPositions(const Engine& engine) {
  Json objects = Json::array();
  for (const auto& object : engine.objects()) {
    // Inactive objects and those with a parent are skipped; each remaining one becomes [name, x,
    // y, z].
    if (!object->activeInHierarchy() || object->transform().parent() != nullptr) continue;
    const glm::vec3 p = object->transform().position();
    objects.push_back(
        Json::array({object->name(), static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z)}));
  }
  return objects;
}

}  // namespace

std::string sessionSnapshot(const Engine& engine) {
  // Without an open preference store, "saved" is still present, as an empty object.
  Json end;
  end["frame"] = engine.time().frameCount;
  end["saved"] = savedValues();
  end["objects"] = objectPositions(engine);
  return end.dump();
}

}  // namespace gm
