/*
 * Forwards lookups to the owning object and orders components by creation. None of this works in a
 * constructor, where object_ is still null.
 */
#include "platform/core/Component.h"

#include "platform/core/SceneObject.h"

namespace gm {

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }
const std::string& Component::tag() const { return object_->tag(); }
bool Component::compareTag(const std::string& tag) const { return object_->compareTag(tag); }
Engine& Component::engine() const { return object_->engine(); }

std::pair<std::uint64_t, std::uint64_t> Component::creationKey() const { return {object_->serial(), serial_}; }

// Serials across different objects don't count: a component added late to an older object still
// comes first.
bool Component::createdBefore(const Component& other) const {
  if (object_ != other.object_) return object_->serial() < other.object_->serial();
  return serial_ < other.serial_;
}

}  // namespace gm
