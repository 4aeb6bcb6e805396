#pragma once
#include <span>

#include <glm/glm.hpp>

#include "hunt/AnimalTypes.h"

// The animals of the hunting ground: how many of each kind, where their
// patrol ring lies, and what they can take and give. The level table asks
// only for kinds and numbers this herd holds.
class HuntHerd {
 public:
  struct Kind {
    Kelvo::AnimalTypes type;
    int count;
    glm::vec2 home;    // x, z of the centre of the kind's ring of nodes
    float ringRadius;  // the nodes lie on this circle
    float health;
    float hitPower;
    float maxSpeed;  // units per second
    bool isAttacker;
  };

  HuntHerd() = delete;

  static std::span<const Kind> kinds();
  // How many animals of type the ground holds.
  static int countOf(Kelvo::AnimalTypes type);
};
