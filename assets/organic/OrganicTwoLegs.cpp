/*
 * Sculpts the gorilla and the people part by part, with sculptGorilla() and sculptPerson() picking
 * a recipe by the part's name and returning none for names they don't know. Gorilla recipes mostly
 * use fixed sizes, taking from the part its colour and, for arms and legs, its length; people
 * mostly scale with their parts. personOf() first gathers the shirt and trouser colours from other
 * parts, so that sleeves and hips match the clothes they adjoin. Limbs hang from a joint at the
 * origin down to -len.
 */
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "assets/organic/OrganicRecipes.h"
#include "assets/organic/Patterns.h"
#include "platform/core/Transform.h"

// The gorilla and the people: a gorilla broad in the shoulders, with a silver
// back, a crested head over a heavy brow, long arms ending in knuckles and
// short legs; hunters and soldiers with shirts, belts, boots, hands and faces.
namespace gm {
namespace {

const Color kDark{0.07f, 0.06f, 0.06f};
const Color kApeSkin{0.24f, 0.22f, 0.22f};
const Color kSilver{0.58f, 0.58f, 0.6f};
const Color kSkin{0.93f, 0.74f, 0.58f};
const Color kBoot{0.18f, 0.12f, 0.08f};
const Color kBelt{0.25f, 0.16f, 0.08f};

float torsoLean(const ModelPart& body) { return body.meshEuler.x; }

SdfShape gorillaBody(const ModelPart& part) {
  const glm::quat lean = quatFromEuler({torsoLean(part), 0, 0});
  // Turns only the centres about the joint; the ellipsoids keep their own upright axes.
  const auto at = [&](float x, float y, float z) { return lean * glm::vec3(x, y, z); };
  const Color fur = part.color;
  SdfShape s;
  s.ellipsoid(at(0, 0.15f, 0.02f), {0.52f, 0.42f, 0.38f}, fur, 0.0f);
  s.ellipsoid(at(0, 0.42f, -0.08f), {0.5f, 0.2f, 0.3f}, fur, 0.2f);
  for (float side : {-1.0f, 1.0f}) s.ellipsoid(at(side * 0.55f, 0.36f, 0.0f), glm::vec3(0.21f), fur, 0.18f);
  s.ellipsoid(at(0, -0.22f, 0.07f), {0.42f, 0.36f, 0.36f}, fur, 0.2f);
  s.ellipsoid(at(0, -0.47f, -0.04f), {0.36f, 0.2f, 0.3f}, fur, 0.15f);
  s.ruffled(0.01f, 16.0f);
  const glm::quat unlean = glm::inverse(lean);
  s.pattern([unlean](glm::vec3 p, Color c) {
    // Undoes the lean so that the silver patch stays fixed to the back at any posture. It is full
    // where z is below -0.25 and y between -0.3 and 0.25, and fades to nothing at z -0.05 and at y
    // -0.55 and 0.5.
    const glm::vec3 q = unlean * p;
    const float back = smoothStep(-0.05f, -0.25f, q.z) * smoothStep(0.5f, 0.25f, q.y) * smoothStep(-0.55f, -0.3f, q.y);
    return mixColor(c, kSilver, back * 0.85f);
  });
  return s;
}

SdfShape gorillaHead(const ModelPart& part) {
  const Color fur = part.color;
  SdfShape s;
  s.limb({0, -0.06f, -0.04f}, {0, 0.18f, 0.0f}, 0.22f, 0.2f, fur, 0.0f);
  s.ellipsoid({0, 0.26f, -0.02f}, {0.23f, 0.23f, 0.23f}, fur, 0.1f);
  s.ellipsoid({0, 0.43f, -0.1f}, {0.09f, 0.15f, 0.2f}, fur, 0.12f);        // the crest
  s.ellipsoid({0, 0.14f, 0.08f}, {0.22f, 0.15f, 0.2f}, fur, 0.1f);         // jaw and cheeks
  s.ellipsoid({0, 0.33f, 0.16f}, {0.21f, 0.06f, 0.08f}, kApeSkin, 0.05f);  // the brow
  return s;
}

SdfShape gorillaFace(const ModelPart& part) {
  (void)part;
  SdfShape s;
  s.ellipsoid({0, -0.08f, 0.02f}, {0.15f, 0.11f, 0.1f}, kApeSkin, 0.0f);  // muzzle
  s.ellipsoid({0, 0.02f, -0.02f}, {0.14f, 0.09f, 0.08f}, kApeSkin, 0.06f);
  s.ellipsoid({0, -0.03f, 0.1f}, {0.07f, 0.04f, 0.03f}, kApeSkin, 0.04f);  // the broad nose
  for (float side : {-1.0f, 1.0f}) {
    // Each cut spans z 0.109 to 0.141 while the nose ends at 0.13, so the nostrils break through
    // its front.
    s.ellipsoid({side * 0.03f, -0.04f, 0.125f}, glm::vec3(0.016f), kDark, 0.01f).carved();
    s.ellipsoid({side * 0.075f, 0.05f, 0.04f}, glm::vec3(0.026f), kDark, 0.005f);
  }
  s.roundedBox({0, -0.13f, 0.1f}, {0.09f, 0.006f, 0.04f}, 0.005f, kDark, 0.01f).carved();
  return s;
}

SdfShape gorillaArm(const ModelPart& part) {
  const Color fur = part.color;
  // The primitive is two units tall, so its y scale is half the arm's length. Radii are fixed: a
  // larger scale lengthens the arm without thickening it.
  const float len = part.meshScale.y * 2.0f;
  SdfShape s;
  s.limb({0, 0.02f, 0}, {0, -0.45f * len, -0.02f}, 0.2f, 0.15f, fur, 0.0f);
  s.ellipsoid({0, -0.22f * len, 0.02f}, {0.17f, 0.2f * len, 0.18f}, fur, 0.08f);
  s.limb({0, -0.45f * len, -0.02f}, {0, -0.88f * len, 0.02f}, 0.16f, 0.12f, fur, 0.06f);
  s.ellipsoid({0, -0.6f * len, 0}, {0.17f, 0.2f * len, 0.17f}, fur, 0.1f).ruffled(0.015f, 14.0f);
  return s;
}

SdfShape gorillaFist(const ModelPart& part) {
  const Color skin = part.color;
  SdfShape s;
  s.roundedBox({0, 0.02f, 0.0f}, {0.12f, 0.12f, 0.13f}, 0.08f, skin, 0.0f);
  for (int i = 0; i < 4; ++i) {  // the knuckles it walks on
    // x runs -0.075, -0.025, 0.025, 0.075: spaced 0.05 apart with half widths of 0.035, the
    // knuckles overlap into one row.
    const float x = -0.075f + 0.05f * static_cast<float>(i);
    s.ellipsoid({x, -0.08f, 0.06f}, {0.035f, 0.04f, 0.05f}, skin, 0.03f);
  }
  s.ellipsoid({0.0f, 0.02f, 0.12f}, {0.04f, 0.03f, 0.04f}, skin, 0.03f);  // the thumb
  return s;
}

SdfShape gorillaLeg(const ModelPart& part) {
  const Color fur = part.color;
  const float len = part.meshScale.y * 2.0f;
  SdfShape s;
  s.ellipsoid({0, -0.15f * len, 0}, {0.21f, 0.3f * len, 0.22f}, fur, 0.0f);
  s.limb({0, -0.3f * len, 0.0f}, {0, -0.85f * len, 0.02f}, 0.16f, 0.12f, fur, 0.08f);
  // Centred 0.07 above -len with a half height of 0.07, so the sole meets the end of the leg.
  s.ellipsoid({0, -len + 0.07f, 0.09f}, {0.14f, 0.07f, 0.22f}, kApeSkin, 0.06f);
  return s;
}

SdfShape gorillaChest(const ModelPart& part) {
  SdfShape s;
  for (float side : {-1.0f, 1.0f}) {
    // The plates are 0.16 off centre and 0.2 in half width, so they overlap by 0.08 and melt into
    // one.
    s.ellipsoid({side * 0.16f, 0.04f, -0.02f}, {0.2f, 0.16f, 0.07f}, kApeSkin, 0.08f, part.meshEuler);
  }
  return s;
}

// ---- people ----

struct Person {
  Color shirt, trousers, headgear;
  bool soldier;
};

// Reads the whole model, not the part in hand. A person's shape must have body and leg_left; the
// hat may be missing.
Person personOf(ModelKind kind, const ModelShape& shape) {
  const Color shirt = findPart(shape, "body")->color;
  const Color legs = findPart(shape, "leg_left")->color;
  const ModelPart* hat = findPart(shape, kind == ModelKind::Soldier ? "helmet" : "hat_top");
  return {shirt, legs, hat != nullptr ? hat->color : shirt, kind == ModelKind::Soldier};
}

SdfShape personBody(const Person& who, const ModelPart& part) {
  const glm::vec3 half = part.meshScale * 0.5f;
  SdfShape s;
  s.ellipsoid({0, 0.1f * half.y * 2.0f, 0}, {half.x * 0.95f, half.y * 0.62f, half.z}, who.shirt, 0.0f);
  s.ellipsoid({0, -0.18f * half.y * 2.0f, 0}, {half.x * 0.8f, half.y * 0.55f, half.z * 0.9f}, who.shirt, 0.15f);
  s.limb({-half.x * 0.85f, half.y * 0.78f, 0}, {half.x * 0.85f, half.y * 0.78f, 0}, half.z * 0.55f, half.z * 0.55f,
         who.shirt, 0.12f);
  s.roundedBox({0, -half.y * 0.88f, 0}, {half.x * 0.82f, half.y * 0.16f, half.z * 0.92f}, 0.06f, who.trousers, 0.06f);
  // Ends at the same 0.06 radius as the neck piece that personHead() draws.
  s.limb({0, half.y * 0.9f, 0}, {0, half.y * 1.1f, 0}, 0.065f, 0.06f, kSkin, 0.04f);  // the neck
  // With half.y 0.4 the belt covers y -0.307 to -0.237, hiding the seam at -0.288 where the
  // trousers begin.
  const float beltY = -half.y * 0.68f;
  const bool soldier = who.soldier;
  // The waist belt is tested first so that no other mark covers it. The hunter's chest belt is a
  // band 0.07 high round the line y = 0.6x + 0.05, so at x 0.1 it is centred on y 0.11; p.z > 0
  // keeps it off the back.
  s.pattern([beltY, soldier](glm::vec3 p, Color c) {
    if (std::abs(p.y - beltY) < 0.035f) return kBelt;
    if (soldier) return mixColor(c, Color(0.14f, 0.22f, 0.1f), spotShare(p, 9.0f) * 0.8f);  // camouflage
    // The hunter's cartridge belt across the chest.
    return std::abs(p.y - 0.6f * p.x - 0.05f) < 0.035f && p.z > 0.0f ? kBelt : c;
  });
  return s;
}

SdfShape personHead(const ModelPart& part) {
  const glm::vec3 c = part.meshOffset;
  const float h = part.meshScale.y;
  SdfShape s;
  s.limb({0, -0.04f, 0}, c + glm::vec3(0, -0.3f * h, 0), 0.06f, 0.06f, kSkin, 0.0f);
  s.ellipsoid(c, {0.4f * h, 0.5f * h, 0.44f * h}, kSkin, 0.05f);
  s.ellipsoid(c + glm::vec3(0, -0.22f * h, 0.12f * h), {0.3f * h, 0.25f * h, 0.3f * h}, kSkin, 0.06f);   // jaw
  s.ellipsoid(c + glm::vec3(0, -0.02f * h, 0.45f * h), {0.07f * h, 0.1f * h, 0.08f * h}, kSkin, 0.03f);  // nose
  for (float side : {-1.0f, 1.0f}) {
    s.ellipsoid(c + glm::vec3(side * 0.15f * h, 0.08f * h, 0.38f * h), glm::vec3(0.05f * h), kDark, 0.005f);
    s.ellipsoid(c + glm::vec3(side * 0.4f * h, 0.0f, 0.0f), {0.05f * h, 0.12f * h, 0.08f * h}, kSkin, 0.03f);
  }
  const Color hair{0.2f, 0.13f, 0.08f};
  // Hair has to be both behind the middle of the head and above jaw height. It is full from 0.2h
  // behind the centre and 0.05h above it, and absent further forward than 0.1h, which leaves the
  // face bare.
  s.pattern([c, h, hair](glm::vec3 p, Color col) {
    const float back =
        smoothStep(c.z + 0.1f * h, c.z - 0.2f * h, p.z) * smoothStep(c.y - 0.2f * h, c.y + 0.05f * h, p.y);
    return mixColor(col, hair, back);
  });
  return s;
}

SdfShape personArm(const Person& who, const ModelPart& part) {
  const float len = part.meshScale.y * 2.0f;
  const float r = part.meshScale.x * 0.5f;
  SdfShape s;
  s.limb({0, 0.02f, 0}, {0, -0.45f * len, -0.01f}, r, 0.85f * r, who.shirt, 0.0f);
  s.limb({0, -0.45f * len, -0.01f}, {0, -0.86f * len, 0.01f}, 0.85f * r, 0.7f * r, who.shirt, 0.04f);
  s.ellipsoid({0, -0.95f * len, 0.01f}, {0.7f * r, 1.1f * r, 0.8f * r}, kSkin, 0.03f);
  return s;
}

SdfShape personLeg(const Person& who, const ModelPart& part) {
  const float len = part.meshScale.y * 2.0f;
  const float r = part.meshScale.x * 0.5f;
  SdfShape s;
  s.limb({0, 0.0f, 0}, {0, -0.5f * len, 0.01f}, r * 1.05f, 0.8f * r, who.trousers, 0.0f);
  s.limb({0, -0.5f * len, 0.01f}, {0, -0.8f * len, 0}, 0.8f * r, 0.7f * r, who.trousers, 0.04f);
  // The shaft starts above the end of the trouser leg and is wider, 0.78r against 0.7r, so the
  // trousers look tucked in.
  s.limb({0, -0.78f * len, 0}, {0, -len + 0.6f * r, 0.0f}, 0.78f * r, 0.75f * r, kBoot, 0.03f);
  // The sole lands on -len, and the foot reaches 1.9r forward but only 0.9r back.
  s.ellipsoid({0, -len + 0.45f * r, 0.5f * r}, {0.75f * r, 0.45f * r, 1.4f * r}, kBoot, 0.05f);
  return s;
}

SdfShape hatBrim(const ModelPart& part) {
  SdfShape s;
  s.ellipsoid({0, 0, 0}, {part.meshScale.x * 0.5f, 0.018f, part.meshScale.z * 0.5f}, part.color, 0.0f);
  return s;
}

SdfShape hatTop(const ModelPart& part) {
  const float r = part.meshScale.x * 0.5f;
  SdfShape s;
  s.limb({0, -0.06f, 0}, {0, 0.05f, 0}, r, r * 0.9f, part.color, 0.0f);
  s.roundedBox({0, 0.09f, 0}, {0.02f, 0.03f, r}, 0.01f, part.color, 0.04f).carved();  // the crease
  s.pattern([](glm::vec3 p, Color c) { return p.y < -0.03f ? kBelt : c; });           // the band
  return s;
}

SdfShape helmet(const ModelPart& part) {
  const glm::vec3 r = part.meshScale * 0.5f;
  SdfShape s;
  s.ellipsoid({0, -0.02f, 0}, {r.x * 1.02f, r.y * 1.1f, r.z}, part.color, 0.0f);
  // Cuts away the dome below -0.1 of r.y: the box is centred at -1.2 and 1.1 in half height. It
  // must be wider than the dome, or a skirt would be left round it.
  s.roundedBox({0, -r.y * 1.2f, 0}, {r.x * 1.3f, r.y * 1.1f, r.z * 1.3f}, 0.01f, part.color, 0.02f).carved();
  // Lies in the space just cut away, so it has to be added after the cut.
  s.ellipsoid({0, -0.08f, 0.02f}, {r.x * 1.1f, 0.018f, r.z * 1.12f}, part.color, 0.02f);  // the rim
  return s;
}

SdfShape rifle(bool soldier, const ModelPart& part) {
  const Color wood = soldier ? Color(0.12f, 0.13f, 0.12f) : Color(0.42f, 0.25f, 0.12f);
  const Color metal{0.15f, 0.15f, 0.17f};
  // Half the rifle's length along z. Barrel and stock follow it while the receiver is fixed: at
  // 0.4 the stock runs from -0.152 back to -0.408, overlapping the receiver that ends at -0.18.
  const float reach = part.meshScale.z * 0.5f;
  SdfShape s;
  s.limb({0, 0.01f, -0.05f}, {0, 0.01f, reach}, 0.018f, 0.015f, metal, 0.0f);
  s.roundedBox({0, -0.005f, -0.02f}, {0.028f, 0.035f, 0.16f}, 0.015f, metal, 0.01f);
  s.roundedBox({0, -0.03f, -reach * 0.7f}, {0.025f, 0.05f, reach * 0.32f}, 0.02f, wood, 0.02f);
  if (soldier) s.roundedBox({0, -0.08f, 0.06f}, {0.018f, 0.06f, 0.03f}, 0.01f, metal, 0.01f);  // magazine
  return s;
}

}  // namespace

std::optional<SdfShape> sculptGorilla(const ModelShape& shape, const ModelPart& part) {
  (void)shape;
  const std::string& n = part.name;
  if (n == "body") return gorillaBody(part);
  if (n == "head") return gorillaHead(part);
  if (n == "face") return gorillaFace(part);
  if (n == "chest") return gorillaChest(part);
  if (n.rfind("arm_", 0) == 0) return gorillaArm(part);
  if (n.rfind("fist_", 0) == 0) return gorillaFist(part);
  if (n.rfind("leg_", 0) == 0) return gorillaLeg(part);
  return std::nullopt;
}

std::optional<SdfShape> sculptPerson(ModelKind kind, const ModelShape& shape, const ModelPart& part) {
  const Person who = personOf(kind, shape);
  const std::string& n = part.name;
  if (n == "body") return personBody(who, part);
  if (n == "head") return personHead(part);
  if (n.rfind("arm_", 0) == 0) return personArm(who, part);
  if (n.rfind("leg_", 0) == 0) return personLeg(who, part);
  if (n == "hat_brim") return hatBrim(part);
  if (n == "hat_top") return hatTop(part);
  if (n == "helmet") return helmet(part);
  if (n == "rifle") return rifle(who.soldier, part);
  return std::nullopt;
}

}  // namespace gm
