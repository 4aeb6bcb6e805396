/*
 * Builds the part list for each kind out of boxes, spheres, capsules, cylinders and cones. A
 * kind's function fills in a FourLegs or TwoLegs set of proportions, has fourLegged or twoLegged
 * lay out the body, limbs and head, then adds its own details such as ears or a hat. Each part
 * goes in after the parent it names, and the body is always first. The model faces +z, y is up,
 * and the feet rest at y = 0. shapeOf picks the function for a kind.
 */
#include <functional>

#include "assets/ModelShape.h"

// The build of each kind: proportions and colours chosen so that the kinds
// tell apart at a glance from a camera a few metres behind and above.
namespace gm {
namespace {

using P = PrimitiveMesh;

// Proportions for a four-legged body. The four colours come first because the kinds set them by
// position and then override single sizes by name; sizes left alone keep these defaults.
struct FourLegs {
  Color body, head, legs, accent;
  float length = 1.8f;  // body, nose to tail root
  float width = 0.7f;
  float thick = 0.7f;
  float legLength = 0.8f;
  float legThick = 0.22f;
  glm::vec3 headSize{0.45f, 0.45f, 0.55f};
  float neckUp = 0.25f;  // head centre above the shoulder
  float tailLength = 0.7f;
  P headMesh = P::Box;
};

// The euler angles come last here so that unturned parts can omit them, although ModelPart stores
// them before the colour.
void add(ModelShape& s, std::string name, std::string parent, glm::vec3 pivot, P mesh, glm::vec3 offset,
         glm::vec3 scale, Color color, glm::vec3 euler = glm::vec3(0.0f)) {
  s.parts.push_back(ModelPart{std::move(name), std::move(parent), pivot, mesh, offset, scale, euler, color});
}

// Places everything relative to the body pivot, so limbs, head and tail follow when the body
// moves. Names such as "leg_front_left" are the ones ModelShape::legs looks for.
ModelShape fourLegged(const FourLegs& f) {
  ModelShape s;
  // The hips sit a quarter of the thickness below this pivot, which puts them exactly legLength
  // above the ground. With the defaults the pivot is at 0.8 + 0.175 = 0.975 and the hips at 0.975
  // - 0.175 = 0.8.
  s.bodyRest = {0.0f, f.legLength + f.thick * 0.25f, 0.0f};
  s.bodyDepth = f.width;
  // The capsule stands along y, so a 90 degree turn about x lays it along z. That is why the
  // length is in the y scale and the thickness in z. Length is halved because the primitive is two
  // units tall.
  add(s, "body", "", s.bodyRest, P::Capsule, {0, 0, 0}, {f.width, f.length * 0.5f, f.thick}, f.body, {90, 0, 0});
  const float hipY = -f.thick * 0.25f;
  // Sets the legs in from the flank so they stay under the body: 0.35 - 0.132 = 0.218 with the
  // defaults.
  const float x = f.width * 0.5f - f.legThick * 0.6f;
  const float z = f.length * 0.5f - f.legThick - f.width * 0.25f;
  const glm::vec3 legScale{f.legThick, f.legLength * 0.5f, f.legThick};
  // Half a leg down from the pivot, so the top of the cylinder stays at the hip and the leg swings
  // from there.
  const glm::vec3 legOffset{0, -f.legLength * 0.5f, 0};
  add(s, "leg_front_left", "body", {-x, hipY, z}, P::Cylinder, legOffset, legScale, f.legs);
  add(s, "leg_front_right", "body", {x, hipY, z}, P::Cylinder, legOffset, legScale, f.legs);
  add(s, "leg_back_left", "body", {-x, hipY, -z}, P::Cylinder, legOffset, legScale, f.legs);
  add(s, "leg_back_right", "body", {x, hipY, -z}, P::Cylinder, legOffset, legScale, f.legs);
  add(s, "head", "body", {0, f.thick * 0.2f, f.length * 0.5f}, f.headMesh, {0, f.neckUp, f.headSize.z * 0.45f},
      f.headSize, f.head);
  // A tail length of zero leaves the part out altogether, so nothing may be parented to "tail" in
  // that case.
  if (f.tailLength > 0.0f) {
    // The 45 degree turn slopes the tail down and back. An offset of 0.35 of the length on both
    // axes is about half the length along that slope, which keeps the upper end at the pivot.
    add(s, "tail", "body", {0, f.thick * 0.2f, -f.length * 0.5f}, P::Cylinder,
        {0, -f.tailLength * 0.35f, -f.tailLength * 0.35f}, {0.08f, f.tailLength * 0.5f, 0.08f}, f.accent, {45, 0, 0});
  }
  return s;
}

// Proportions for an upright body, set the same way: five colours by position, then sizes by name.
struct TwoLegs {
  Color torso, head, arms, legs, accent;
  glm::vec3 torsoSize{0.6f, 0.75f, 0.35f};
  float legLength = 0.9f;
  float legThick = 0.2f;
  float armLength = 0.75f;
  float armThick = 0.16f;
  float headSize = 0.32f;
  float lean = 0.0f;  // torso tilt forward, degrees
};

ModelShape twoLegged(const TwoLegs& t) {
  ModelShape s;
  s.biped = true;
  s.bodyRest = {0.0f, t.legLength + t.torsoSize.y * 0.5f, 0.0f};
  s.bodyDepth = t.torsoSize.z;
  s.stride = 30.0f;
  // The lean turns the mesh alone, not the pivot, so the parts attached to the body have to be
  // shifted forward separately.
  add(s, "body", "", s.bodyRest, P::Box, {0, 0, 0}, t.torsoSize, t.torso, {t.lean, 0, 0});
  const float hipY = -t.torsoSize.y * 0.5f;
  const float legX = t.torsoSize.x * 0.25f;
  const glm::vec3 legScale{t.legThick, t.legLength * 0.5f, t.legThick};
  add(s, "leg_left", "body", {-legX, hipY, 0}, P::Cylinder, {0, -t.legLength * 0.5f, 0}, legScale, t.legs);
  add(s, "leg_right", "body", {legX, hipY, 0}, P::Cylinder, {0, -t.legLength * 0.5f, 0}, legScale, t.legs);
  const float shoulderY = t.torsoSize.y * 0.5f - t.armThick * 0.6f;
  // Moves the arms outside the torso by a little more than half their thickness, so they can swing
  // without sinking into it: 0.3 + 0.096 = 0.396 by default.
  const float armX = t.torsoSize.x * 0.5f + t.armThick * 0.6f;
  // How far forward the shoulders and head go to follow a leaning torso, as a simple linear share.
  // The gorilla gets 0.55 * 15 / 90, about 0.09; an upright torso gets 0.
  const float leanZ = t.torsoSize.y * 0.5f * t.lean / 90.0f;
  const glm::vec3 armScale{t.armThick, t.armLength * 0.5f, t.armThick};
  add(s, "arm_left", "body", {-armX, shoulderY, leanZ}, P::Capsule, {0, -t.armLength * 0.5f, 0},
      {t.armThick, t.armLength * 0.5f, t.armThick}, t.arms);
  add(s, "arm_right", "body", {armX, shoulderY, leanZ}, P::Capsule, {0, -t.armLength * 0.5f, 0}, armScale, t.arms);
  add(s, "head", "body", {0, t.torsoSize.y * 0.5f, leanZ}, P::Sphere, {0, t.headSize * 0.55f, 0}, glm::vec3(t.headSize),
      t.head);
  return s;
}

const Color kCream{0.93f, 0.89f, 0.75f};
const Color kBlack{0.06f, 0.06f, 0.06f};
const Color kSkin{0.93f, 0.74f, 0.58f};

ModelShape gorilla() {
  TwoLegs t{{0.2f, 0.2f, 0.22f}, {0.2f, 0.2f, 0.22f}, {0.2f, 0.2f, 0.22f}, {0.2f, 0.2f, 0.22f}, {0.5f, 0.47f, 0.45f}};
  t.torsoSize = {1.1f, 1.1f, 0.8f};
  t.legLength = 0.6f;
  t.legThick = 0.34f;
  t.armLength = 1.25f;
  t.armThick = 0.32f;
  t.headSize = 0.5f;
  t.lean = 15.0f;
  ModelShape s = twoLegged(t);
  // Tilted by the same 15 degrees as the torso so the plate lies flat on its front; change it
  // together with t.lean.
  add(s, "chest", "body", {0, 0.05f, 0.36f}, P::Box, {0, 0, 0}, {0.7f, 0.6f, 0.12f}, t.accent, {15, 0, 0});
  add(s, "face", "head", {0, 0.25f, 0.2f}, P::Box, {0, 0, 0}, {0.34f, 0.26f, 0.14f}, t.accent);
  // Pale knuckles, so a punch or a beat on the chest reads against the dark body.
  for (const char* side : {"left", "right"}) {
    // Hung from the arm pivot near the arm's lower end, 1.15 down an arm of 1.25, so the fist
    // travels with the swing.
    add(s, std::string("fist_") + side, std::string("arm_") + side, {0, -t.armLength + 0.1f, 0}, P::Sphere, {0, 0, 0},
        glm::vec3(0.36f), t.accent);
  }
  return s;
}

ModelShape lion() {
  FourLegs f{{0.86f, 0.64f, 0.28f}, {0.86f, 0.64f, 0.28f}, {0.86f, 0.64f, 0.28f}, {0.55f, 0.3f, 0.1f}};
  f.length = 1.9f;
  ModelShape s = fourLegged(f);
  // Level with the head's centre but further back, and wider than the head, so it shows as a ring
  // around the face.
  add(s, "mane", "head", {0, f.neckUp, 0.05f}, P::Sphere, {0, 0, 0}, {0.8f, 0.8f, 0.6f}, f.accent);
  // Sits at the tip of the default 0.7 tail, whose end is about 0.49 down and back. A new
  // tailLength needs a new position here.
  add(s, "tail_tuft", "tail", {0, -0.5f, -0.5f}, P::Sphere, {0, 0, 0}, glm::vec3(0.18f), f.accent);
  return s;
}

ModelShape wolf() {
  const Color grey{0.5f, 0.55f, 0.66f};
  FourLegs f{grey, grey, grey, grey};
  f.length = 1.4f;
  f.width = 0.5f;
  f.thick = 0.5f;
  f.legLength = 0.65f;
  f.legThick = 0.15f;
  f.headSize = {0.34f, 0.34f, 0.5f};
  f.tailLength = 0.6f;
  ModelShape s = fourLegged(f);
  add(s, "ear_left", "head", {-0.1f, f.neckUp + 0.2f, 0.15f}, P::Cone, {0, 0, 0}, {0.1f, 0.08f, 0.1f}, grey);
  add(s, "ear_right", "head", {0.1f, f.neckUp + 0.2f, 0.15f}, P::Cone, {0, 0, 0}, {0.1f, 0.08f, 0.1f}, grey);
  add(s, "snout", "head", {0, f.neckUp - 0.06f, 0.45f}, P::Box, {0, 0, 0}, {0.16f, 0.14f, 0.25f}, {0.3f, 0.32f, 0.38f});
  return s;
}

ModelShape bear() {
  const Color brown{0.36f, 0.22f, 0.12f};
  FourLegs f{brown, brown, brown, brown};
  f.length = 1.9f;
  f.width = 1.0f;
  f.thick = 1.0f;
  f.legLength = 0.6f;
  f.legThick = 0.34f;
  f.headSize = glm::vec3(0.6f);
  f.headMesh = P::Sphere;
  f.tailLength = 0.0f;
  ModelShape s = fourLegged(f);
  add(s, "ear_left", "head", {-0.2f, f.neckUp + 0.28f, 0.2f}, P::Sphere, {0, 0, 0}, glm::vec3(0.18f), brown);
  add(s, "ear_right", "head", {0.2f, f.neckUp + 0.28f, 0.2f}, P::Sphere, {0, 0, 0}, glm::vec3(0.18f), brown);
  add(s, "muzzle", "head", {0, f.neckUp - 0.08f, 0.5f}, P::Box, {0, 0, 0}, {0.24f, 0.2f, 0.2f}, {0.6f, 0.45f, 0.3f});
  return s;
}

ModelShape hippo() {
  const Color purple{0.6f, 0.42f, 0.55f};
  FourLegs f{purple, purple, purple, purple};
  f.length = 2.4f;
  f.width = 1.4f;
  f.thick = 1.2f;
  f.legLength = 0.45f;
  f.legThick = 0.4f;
  f.headSize = {0.9f, 0.6f, 0.9f};
  f.neckUp = 0.05f;
  f.tailLength = 0.25f;
  ModelShape s = fourLegged(f);
  // Slightly wider than the head and reaching past its front, which gives the broad muzzle.
  add(s, "snout", "head", {0, -0.05f, 0.85f}, P::Box, {0, 0, 0}, {1.0f, 0.45f, 0.4f}, {0.75f, 0.55f, 0.65f});
  add(s, "ear_left", "head", {-0.3f, 0.38f, 0.2f}, P::Sphere, {0, 0, 0}, glm::vec3(0.15f), purple);
  add(s, "ear_right", "head", {0.3f, 0.38f, 0.2f}, P::Sphere, {0, 0, 0}, glm::vec3(0.15f), purple);
  return s;
}

ModelShape zebra() {
  const Color white{0.95f, 0.95f, 0.95f};
  FourLegs f{white, white, white, kBlack};
  f.length = 1.7f;
  f.width = 0.6f;
  f.thick = 0.65f;
  f.legLength = 1.0f;
  f.legThick = 0.16f;
  f.headSize = {0.3f, 0.35f, 0.7f};
  f.neckUp = 0.55f;
  ModelShape s = fourLegged(f);
  for (int i = 0; i < 4; ++i) {
    // Four bands at z = -0.55, -0.18, 0.19 and 0.56, spread along a body that is 1.7 long.
    const float z = -0.55f + 0.37f * static_cast<float>(i);
    // The extra 0.04 lets each band stand 0.02 proud of the body on every side; at equal size the
    // surfaces would coincide.
    add(s, "stripe" + std::to_string(i), "body", {0, 0, z}, P::Box, {0, 0, 0}, {f.width + 0.04f, f.thick + 0.04f, 0.1f},
        kBlack);
  }
  add(s, "mane", "head", {0, f.neckUp, -0.15f}, P::Box, {0, 0, 0}, {0.08f, 0.55f, 0.3f}, kBlack, {-30, 0, 0});
  return s;
}

ModelShape deer() {
  const Color red{0.66f, 0.4f, 0.22f};
  FourLegs f{red, red, red, kCream};
  f.length = 1.5f;
  f.width = 0.5f;
  f.thick = 0.55f;
  f.legLength = 1.0f;
  f.legThick = 0.12f;
  f.headSize = {0.26f, 0.28f, 0.5f};
  f.neckUp = 0.6f;
  f.tailLength = 0.2f;
  ModelShape s = fourLegged(f);
  // Opposite turns about z spread the antlers outwards as a mirrored pair.
  add(s, "antler_left", "head", {-0.1f, f.neckUp + 0.15f, 0.05f}, P::Cylinder, {0, 0.25f, 0}, {0.05f, 0.25f, 0.05f},
      kCream, {0, 0, 25});
  add(s, "antler_right", "head", {0.1f, f.neckUp + 0.15f, 0.05f}, P::Cylinder, {0, 0.25f, 0}, {0.05f, 0.25f, 0.05f},
      kCream, {0, 0, -25});
  // Fills the gap that a neckUp of 0.6 opens between shoulder and head. It runs from the head
  // pivot to the head's centre and, as a child of the head, turns with it.
  add(s, "neck", "head", {0, 0, 0}, P::Cylinder, {0, f.neckUp * 0.5f, 0.05f}, {0.18f, f.neckUp * 0.5f, 0.18f}, red,
      {15, 0, 0});
  return s;
}

ModelShape cheetah() {
  const Color yellow{0.98f, 0.85f, 0.35f};
  FourLegs f{yellow, yellow, yellow, yellow};
  f.length = 1.7f;
  f.width = 0.45f;
  f.thick = 0.5f;
  f.legLength = 0.85f;
  f.legThick = 0.13f;
  f.headSize = {0.3f, 0.28f, 0.34f};
  f.headMesh = P::Sphere;
  f.tailLength = 0.9f;
  ModelShape s = fourLegged(f);
  for (int i = 0; i < 6; ++i) {
    // Six spots from z = -0.6 to 0.6, alternating left and right of the spine.
    const float z = -0.6f + 0.24f * static_cast<float>(i);
    const float x = (i % 2 == 0 ? -0.12f : 0.12f);
    // Flattened spheres set just under the top of the back, at 0.23 of a half thickness of 0.25,
    // so only their upper surface shows.
    add(s, "spot" + std::to_string(i), "body", {x, f.thick * 0.46f, z}, P::Sphere, {0, 0, 0}, {0.12f, 0.05f, 0.12f},
        kBlack);
  }
  return s;
}

ModelShape panther() {
  const Color black{0.1f, 0.1f, 0.13f};
  FourLegs f{black, black, black, black};
  f.length = 1.8f;
  f.width = 0.55f;
  f.thick = 0.55f;
  f.legLength = 0.75f;
  f.legThick = 0.16f;
  f.headSize = {0.38f, 0.34f, 0.4f};
  f.headMesh = P::Sphere;
  f.tailLength = 1.0f;
  ModelShape s = fourLegged(f);
  const Color eye{0.95f, 0.85f, 0.1f};
  // Placed close to the front of the head sphere, so the bright eyes break through the dark
  // surface.
  add(s, "eye_left", "head", {-0.09f, f.neckUp + 0.06f, 0.35f}, P::Sphere, {0, 0, 0}, glm::vec3(0.08f), eye);
  add(s, "eye_right", "head", {0.09f, f.neckUp + 0.06f, 0.35f}, P::Sphere, {0, 0, 0}, glm::vec3(0.08f), eye);
  return s;
}

ModelShape elephant() {
  const Color grey{0.62f, 0.58f, 0.55f};
  FourLegs f{grey, grey, grey, grey};
  f.length = 2.6f;
  f.width = 1.7f;
  f.thick = 1.7f;
  f.legLength = 1.3f;
  f.legThick = 0.55f;
  f.headSize = glm::vec3(1.1f);
  f.headMesh = P::Sphere;
  f.neckUp = 0.4f;
  f.tailLength = 0.5f;
  ModelShape s = fourLegged(f);
  // The offset is half the trunk's length, so it hangs from its upper end, and the -10 degree turn
  // brings the lower end forward.
  add(s, "trunk", "head", {0, f.neckUp - 0.2f, 0.65f}, P::Cylinder, {0, -0.55f, 0.1f}, {0.25f, 0.55f, 0.25f}, grey,
      {-10, 0, 0});
  // A thin slab at the side of the head. The turn about y swings its rear edge outwards, and the
  // right ear mirrors it with the opposite sign.
  add(s, "ear_left", "head", {-0.6f, f.neckUp + 0.1f, 0.1f}, P::Box, {0, 0, 0}, {0.1f, 0.9f, 0.7f}, {0.55f, 0.5f, 0.5f},
      {0, 25, 0});
  add(s, "ear_right", "head", {0.6f, f.neckUp + 0.1f, 0.1f}, P::Box, {0, 0, 0}, {0.1f, 0.9f, 0.7f}, {0.55f, 0.5f, 0.5f},
      {0, -25, 0});
  // Turning 120 degrees about x points the cone's +y end forward and down.
  add(s, "tusk_left", "head", {-0.3f, f.neckUp - 0.35f, 0.5f}, P::Cone, {0, 0, 0}, {0.12f, 0.25f, 0.12f}, kCream,
      {120, 0, 0});
  add(s, "tusk_right", "head", {0.3f, f.neckUp - 0.35f, 0.5f}, P::Cone, {0, 0, 0}, {0.12f, 0.25f, 0.12f}, kCream,
      {120, 0, 0});
  return s;
}

ModelShape hunter() {
  const Color khaki{0.72f, 0.6f, 0.3f};
  TwoLegs t{khaki, kSkin, khaki, {0.38f, 0.26f, 0.16f}, {0.35f, 0.22f, 0.1f}};
  ModelShape s = twoLegged(t);
  add(s, "hat_brim", "head", {0, 0.3f, 0}, P::Cylinder, {0, 0, 0}, {0.5f, 0.02f, 0.5f}, t.accent);
  add(s, "hat_top", "head", {0, 0.38f, 0}, P::Cylinder, {0, 0, 0}, {0.3f, 0.08f, 0.3f}, t.accent);
  // Held near the end of the 0.75 arm and parented to it, so it moves with the arm; its length
  // lies along z.
  add(s, "rifle", "arm_right", {0, -0.7f, 0.2f}, P::Box, {0, 0, 0}, {0.06f, 0.08f, 0.9f}, {0.25f, 0.15f, 0.08f});
  return s;
}

ModelShape soldier() {
  const Color green{0.25f, 0.42f, 0.2f};
  TwoLegs t{green, kSkin, green, {0.17f, 0.28f, 0.14f}, {0.2f, 0.33f, 0.16f}};
  ModelShape s = twoLegged(t);
  // Larger than the 0.32 head and centred above its middle, so it covers the crown and leaves the
  // lower face visible.
  add(s, "helmet", "head", {0, 0.24f, 0}, P::Sphere, {0, 0, 0}, {0.38f, 0.24f, 0.4f}, t.accent);
  add(s, "rifle", "arm_right", {0, -0.7f, 0.25f}, P::Box, {0, 0, 0}, {0.06f, 0.1f, 1.0f}, kBlack);
  return s;
}

}  // namespace

// Builds a fresh shape on every call and returns it by value, so callers may change their copy. A
// new kind needs a case here.
ModelShape shapeOf(ModelKind kind) {
  switch (kind) {
    case ModelKind::Gorilla:
      return gorilla();
    case ModelKind::Lion:
      return lion();
    case ModelKind::Wolf:
      return wolf();
    case ModelKind::Bear:
      return bear();
    case ModelKind::Hippo:
      return hippo();
    case ModelKind::Zebra:
      return zebra();
    case ModelKind::Deer:
      return deer();
    case ModelKind::Cheetah:
      return cheetah();
    case ModelKind::Panther:
      return panther();
    case ModelKind::Elephant:
      return elephant();
    case ModelKind::Hunter:
      return hunter();
    case ModelKind::Soldier:
      return soldier();
  }
  // Reached only by a value outside the enum's names; the caller still gets a complete shape with
  // a body.
  return lion();
}

}  // namespace gm
