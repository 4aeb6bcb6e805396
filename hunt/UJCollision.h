#pragma once
#include <functional>

#include "hunt/HideFlags.h"
#include "platform/core/Behaviour.h"

namespace gm {
struct Contact;
}

namespace Kelvo {

// Turns the contacts of its scene object into plain callbacks; an unset field
// ignores its notification. Added on demand by KvCollision.
class UJCollision : public gm::Behaviour {
 public:
  using Callback = std::function<void(const gm::Contact&)>;

  Callback enter;
  Callback stay;
  Callback exit;
  int hideFlags = HideFlags::None;

  void onContactBegin(const gm::Contact& contact) override;
  void onContactStay(const gm::Contact& contact) override;
  void onContactEnd(const gm::Contact& contact) override;
};

}  // namespace Kelvo
