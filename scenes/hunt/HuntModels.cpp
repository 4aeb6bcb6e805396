/*
 * Gives a hunt animal its look: a table turns the hunt kind into a model kind, and dressing puts
 * that model and an animator on the object. Gameplay then only sets animator parameters, and the
 * ordered rules pick the clip from them.
 */
#include "scenes/hunt/HuntModels.h"

#include <array>
#include <utility>

#include "assets/ModelBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"

namespace {

using gm::ModelKind;
using Kelvo::AnimalTypes;

// The size must match the list: a longer list does not compile, a shorter one leaves zero-valued
// pairs at the end that a lookup could match.
constexpr std::array<std::pair<AnimalTypes, ModelKind>, 11> kKinds{{
    {AnimalTypes::Panther, ModelKind::Panther},
    {AnimalTypes::Cheetah, ModelKind::Cheetah},
    {AnimalTypes::Bear, ModelKind::Bear},
    {AnimalTypes::Elephant, ModelKind::Elephant},
    {AnimalTypes::Lion, ModelKind::Lion},
    {AnimalTypes::Deer, ModelKind::Deer},
    {AnimalTypes::Wolf, ModelKind::Wolf},
    {AnimalTypes::Hippo, ModelKind::Hippo},
    {AnimalTypes::Zebra, ModelKind::Zebra},
    {AnimalTypes::Gorila, ModelKind::Gorilla},
    {AnimalTypes::Hunter, ModelKind::Hunter},
}};

bool flag(const gm::Animator& a, const char* name) { return a.getBool(name); }

// First rule that holds wins: death over the roar over attacks over walking.
void addRules(gm::Animator& animator, const HuntModels::Clips& clips, bool isPlayer) {
  animator.whenBool("isDeath", "Death", 0.1f);
  if (isPlayer) animator.whenBool("isWin", clips.roar, 0.15f);
  if (isPlayer) {
    // Has to precede the plain attack, whose rule ignores EAIndex and would hide this one. With
    // IsIdle false, EAIndex 1 picks the jump and 0 falls to the plain attack.
    animator.addRule({clips.jumpAttack,
                      0.1f,
                      [](const gm::Animator& a) { return !flag(a, "IsIdle") && a.getFloat("EAIndex") > 0.5f; },
                      {}});
    animator.addRule({clips.attack, 0.1f, [](const gm::Animator& a) { return !flag(a, "IsIdle"); }, {}});
  } else {
    // An AI animal needs both conditions: with IsIdle false but EAIndex 0 it goes on to the
    // movement rules.
    animator.addRule({clips.attack,
                      0.1f,
                      [](const gm::Animator& a) { return !flag(a, "IsIdle") && a.getFloat("EAIndex") > 0.5f; },
                      {}});
  }
  // Run is tested first because its speeds also pass Walk's test: 0.8 runs, 0.3 walks, 0.02 idles.
  animator.whenFloatAbove("speed", 0.6f, "Run");
  animator.whenFloatAbove("speed", 0.05f, "Walk");
  animator.addRule({"idle", 0.2f, [](const gm::Animator&) { return true; }, {}});
  // Scene defaults: standing, not attacking.
  animator.setBool("IsIdle", true);
  animator.setFloat("EAIndex", 0.0f);
}

}  // namespace

std::optional<ModelKind> HuntModels::modelKindOf(AnimalTypes type) {
  for (const auto& [hunt, model] : kKinds) {
    if (hunt == type) return model;
  }
  return std::nullopt;
}

HuntModels::Clips HuntModels::clipsOf(ModelKind kind) {
  switch (kind) {
    case ModelKind::Lion:
      return {"Attack", "jumpAttack", "4LegsRoar"};
    case ModelKind::Bear:
      return {"2LegsClawsAttackL", "Attack", "4LegsRoar"};
    case ModelKind::Wolf:
      return {"Attack", "Attack Jump", "Jump"};
    case ModelKind::Elephant:
      return {"ambleTuskAttack", "Attack", "Jump"};
    default:
      return {"Attack", "Attack", "Jump"};
  }
}

void HuntModels::dress(gm::SceneObject& object, ModelKind kind, bool isPlayer) {
  gm::ModelBuilder::dress(object, kind);
  object.addComponent<gm::Animator>([&](gm::Animator& animator) { addRules(animator, clipsOf(kind), isPlayer); });
}

// Searches depth first, a child's whole subtree before its next sibling, so the first of several
// equal names wins. The model object's own name is not tested.
gm::Transform* HuntModels::part(gm::SceneObject& model, const std::string& name) {
  for (gm::Transform* child : model.transform().children()) {
    if (child->sceneObject().name() == name) return child;
    if (gm::Transform* found = part(child->sceneObject(), name)) return found;
  }
  return nullptr;
}
