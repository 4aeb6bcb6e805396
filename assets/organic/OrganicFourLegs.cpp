/*
 * Sculpts the parts of four-legged animals as smooth shapes built from ellipsoids, limbs and
 * rounded boxes. sculptFourLegged() measures the model with buildOf(), then picks a recipe by the
 * part's name; names other than body, leg, head and tail go to extra(). The main recipes scale
 * with the measured build, with y up, z towards the head and the origin at the part's joint.
 * Stripes and spots are painted by pattern functions, which take a point and the colour there and
 * return the new colour.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "assets/organic/OrganicRecipes.h"
#include "assets/organic/Patterns.h"

// Four-legged bodies: a barrel of chest, belly and rump melted together, legs
// that taper from a muscled top to a hoof or paw, a head of skull and muzzle
// on a neck, and each kind's own marks (mane, trunk, ears, stripes, spots).
namespace gm {
namespace {

using K = ModelKind;

struct Build {
  float length, width, thick;  // body
  float legLength, legThick;
  glm::vec3 headCentre, headSize;
};

// The shape must have parts with exactly these three names, and the front left leg stands for all
// four. Length comes from the mesh's y, doubled because the primitive is two units tall: a y scale
// of 0.9 makes a body 1.8 long, which the recipes lay along z.
Build buildOf(const ModelShape& s) {
  const ModelPart* body = findPart(s, "body");
  const ModelPart* leg = findPart(s, "leg_front_left");
  const ModelPart* head = findPart(s, "head");
  return {body->meshScale.y * 2.0f, body->meshScale.x, body->meshScale.z, leg->meshScale.y * 2.0f,
          leg->meshScale.x,         head->meshOffset,  head->meshScale};
}

const Color kDark{0.08f, 0.07f, 0.07f};
const Color kHoof{0.16f, 0.13f, 0.11f};
const Color kIvory{0.93f, 0.9f, 0.8f};

bool isCat(K k) { return k == K::Lion || k == K::Cheetah || k == K::Panther; }
bool hasHooves(K k) { return k == K::Zebra || k == K::Deer; }

Color bellyOf(K k, Color coat) {
  switch (k) {
    case K::Lion:
      return {0.95f, 0.82f, 0.58f};
    case K::Cheetah:
      return {0.98f, 0.94f, 0.8f};
    case K::Wolf:
      return {0.82f, 0.82f, 0.84f};
    case K::Deer:
      return {0.94f, 0.9f, 0.82f};
    case K::Hippo:
      return {0.86f, 0.6f, 0.62f};
    case K::Bear:
      return {0.3f, 0.18f, 0.1f};
    default:
      return coat;
  }
}

// The coat's marks over a body-space point of the part.
Color coat(K k, Color base, glm::vec3 p, float bellyLine, float bellyWidth) {
  Color c = base;
  // With the higher edge first the ramp runs downward: 0 above the belly band, 1 below it. The
  // marks are mixed in after the belly colour; under the belly stripes keep 30% of their strength
  // while spots vanish.
  const float under = smoothStep(bellyLine + bellyWidth, bellyLine - bellyWidth, p.y);
  c = mixColor(c, bellyOf(k, base), under * 0.85f);
  if (k == K::Zebra) c = mixColor(c, kDark, stripeShare(p, 3.2f) * (1.0f - under * 0.7f));
  if (k == K::Cheetah) c = mixColor(c, kDark, spotShare(p, 11.0f) * (1.0f - under));
  if (k == K::Wolf) c = mixColor(c, Color(0.3f, 0.32f, 0.38f), smoothStep(0.1f, 0.3f, p.y) * 0.6f);
  return c;
}

SdfShape body(K k, const Build& b, Color base) {
  const float L = b.length, W = b.width, T = b.thick;
  SdfShape s;
  const float blend = 0.35f * std::min(W, T);
  // Scales the middle ellipsoid against chest and rump: a cat's narrows to 0.385 of the width each
  // side, a hippo's or elephant's is 0.48, close to the chest's 0.5.
  const float waist = isCat(k) ? 0.82f : k == K::Hippo || k == K::Elephant ? 1.02f : 0.92f;
  s.ellipsoid({0, 0.03f * T, 0.2f * L}, {0.5f * W, 0.52f * T, 0.32f * L}, base, 0.0f);
  s.ellipsoid({0, 0.0f, -0.24f * L}, {0.48f * W, 0.5f * T, 0.3f * L}, base, blend);
  s.ellipsoid({0, -0.02f * T, 0}, {0.47f * W * waist, 0.47f * T * waist, 0.36f * L}, base, blend);
  if (k == K::Bear) s.ellipsoid({0, 0.38f * T, 0.2f * L}, {0.36f * W, 0.28f * T, 0.22f * L}, base, blend);
  if (k == K::Hippo) s.ellipsoid({0, -0.12f * T, 0}, {0.52f * W, 0.46f * T, 0.44f * L}, base, blend);
  if (k == K::Elephant) s.ellipsoid({0, 0.3f * T, 0.18f * L}, {0.4f * W, 0.3f * T, 0.25f * L}, base, blend);
  if (k == K::Zebra || k == K::Deer)
    s.ellipsoid({0, 0.32f * T, 0.3f * L}, {0.25f * W, 0.25f * T, 0.18f * L}, base, blend);
  if (k == K::Lion || k == K::Wolf || k == K::Bear) s.ruffled(0.012f, 14.0f);
  const float line = -0.25f * T;
  // Values are captured by copy because the shape is kept and meshed only when first drawn, after
  // this call has returned.
  s.pattern([k, line, T](glm::vec3 p, Color c) { return coat(k, c, p, line, 0.2f * T); });
  return s;
}

// Hangs from the joint at the origin down to -len. The knee sits a little forward in a front leg
// and further back in a hind one: for a length of 1, at z 0.03 and -0.09.
SdfShape leg(K k, const Build& b, Color base, bool back) {
  const float len = b.legLength, r = b.legThick * 0.5f;
  const float knee = back ? -0.09f * len : 0.03f * len;
  // Used as a mix weight: at 1 the leg keeps about 0.9 of its radius all the way down, at 0 it
  // tapers to 0.45.
  const float pillar = k == K::Elephant || k == K::Hippo ? 1.0f : 0.0f;
  SdfShape s;
  s.ellipsoid({0, -0.08f * len, back ? -0.2f * r : 0.1f * r}, {1.2f * r, 0.32f * len, 1.45f * r}, base, 0.0f);
  s.limb({0, -0.12f * len, 0}, {0, -0.5f * len, knee}, 0.9f * r, glm::mix(0.6f, 0.9f, pillar) * r, base, 0.1f * len);
  s.limb({0, -0.5f * len, knee}, {0, -0.9f * len, 0}, glm::mix(0.55f, 0.88f, pillar) * r,
         glm::mix(0.45f, 0.9f, pillar) * r, base, 0.06f * len);
  if (hasHooves(k)) {
    s.limb({0, -0.9f * len, 0.02f * r}, {0, -len + 0.45f * r, 0.15f * r}, 0.5f * r, 0.62f * r, kHoof, 0.03f);
  } else if (pillar > 0.0f) {
    s.limb({0, -0.9f * len, 0}, {0, -len + 0.5f * r, 0.05f * r}, 0.9f * r, 1.0f * r, base, 0.05f);
  } else {
    // The paw's centre is as high above -len as its half height, so the sole ends exactly at the
    // leg's length.
    s.ellipsoid({0, -len + 0.42f * r, 0.35f * r}, {0.85f * r, 0.42f * r, 1.05f * r}, base, 0.06f);
  }
  const float elephant = k == K::Elephant ? 1.0f : 0.0f;
  s.pattern([k, len, r, elephant](glm::vec3 p, Color c) {
    // stripeShare() bands along its third coordinate, so the height goes in there to ring the leg;
    // the stripes fade out above the foot.
    if (k == K::Zebra)
      c = mixColor(c, kDark, stripeShare(glm::vec3(p.z, p.x, p.y), 5.0f) * smoothStep(-0.85f * len, -0.1f * len, p.y));
    if (k == K::Cheetah) c = mixColor(c, kDark, spotShare(p, 13.0f) * smoothStep(-0.8f * len, -0.3f * len, p.y));
    if (elephant > 0.0f && p.y < -len + 0.5f * r && p.z > 0.5f * r) c = mixColor(c, kIvory, 0.8f);  // toenails
    return c;
  });
  return s;
}

SdfShape head(K k, const Build& b, Color base) {
  const glm::vec3 c = b.headCentre, h = b.headSize;
  SdfShape s;
  // The neck belongs to the head part and turns with it; its base follows the body's width but
  // never drops below 0.3 of the head's width.
  const float neckBase = std::max(0.28f * b.width, 0.3f * h.x);
  // The neck from the joint (the head's pivot, at the shoulders) up to the skull.
  s.limb({0, -0.12f * b.thick, -0.12f * b.length}, c + glm::vec3(0, -0.1f * h.y, -0.2f * h.z), neckBase, 0.36f * h.x,
         base, 0.0f);
  const float snout = k == K::Zebra || k == K::Deer ? 1.3f : isCat(k) ? 0.7f : 1.0f;
  s.ellipsoid(c + glm::vec3(0, 0.06f * h.y, -0.12f * h.z), {0.47f * h.x, 0.44f * h.y, 0.38f * h.z}, base, 0.1f * h.x);
  s.ellipsoid(c + glm::vec3(0, -0.14f * h.y, 0.28f * h.z * snout), {0.3f * h.x, 0.27f * h.y, 0.3f * h.z * snout}, base,
              0.12f * h.x);
  if (isCat(k) || k == K::Bear || k == K::Wolf) {
    for (float side : {-1.0f, 1.0f}) {  // cheeks and brows
      s.ellipsoid(c + glm::vec3(side * 0.24f * h.x, -0.08f * h.y, 0.12f * h.z), glm::vec3(0.2f * h.x), base,
                  0.08f * h.x);
    }
  }
  const Color eye = k == K::Panther ? Color(0.95f, 0.82f, 0.1f) : kDark;
  for (float side : {-1.0f, 1.0f}) {
    // The fixed 0.012 keeps the eyes of a small head from shrinking away: a width of 0.2 gives a
    // radius of 0.026.
    s.ellipsoid(c + glm::vec3(side * 0.36f * h.x, 0.1f * h.y, 0.12f * h.z), glm::vec3(0.07f * h.x + 0.012f), eye,
                0.01f);
  }
  // The muzzle's centre offset plus almost all of its 0.3 half length, which leaves the nose pad
  // partly sunk in the muzzle's end.
  const glm::vec3 tip = c + glm::vec3(0, -0.08f * h.y, (0.28f + 0.28f) * h.z * snout);
  // A hippo's nostrils come with its separate snout part.
  s.ellipsoid(tip, {0.14f * h.x, 0.09f * h.y, 0.05f * h.z}, k == K::Hippo ? base : kDark, 0.02f);
  const float z0 = c.z - 0.1f * h.z;
  s.pattern([k, c, h, z0](glm::vec3 p, Color col) {
    if (k == K::Zebra) {
      col = mixColor(col, kDark,
                     stripeShare(glm::vec3(p.x, p.z, p.y - c.y), 6.0f) * smoothStep(c.z + 0.2f * h.z, z0, p.z));
      col = mixColor(col, kDark, smoothStep(c.z + 0.35f * h.z, c.z + 0.5f * h.z, p.z));  // the dark muzzle
    }
    if (k == K::Cheetah) {
      col = mixColor(col, kDark, spotShare(p, 16.0f) * smoothStep(c.z, z0, p.z) * 0.8f);
      // Distance from the lines at 0.2 of the head's width either side of the middle; the two abs
      // calls let one test draw both tear marks.
      const float tear = std::abs(std::abs(p.x) - 0.2f * h.x);
      col = mixColor(col, kDark,
                     (1.0f - smoothStep(0.01f, 0.025f, tear)) * smoothStep(c.y + 0.1f * h.y, c.y - 0.2f * h.y, p.y) *
                         smoothStep(c.z, c.z + 0.2f * h.z, p.z));
    }
    if (k == K::Lion || k == K::Cheetah || k == K::Wolf) {
      const float throat = smoothStep(c.z - 0.6f * h.z, c.z - 0.1f * h.z, p.z);  // the chin, not the neck
      col = mixColor(col, bellyOf(k, col), smoothStep(c.y - 0.05f * h.y, c.y - 0.3f * h.y, p.y) * 0.8f * throat);
    }
    return col;
  });
  return s;
}

SdfShape tail(K k, const ModelPart& part, Color base) {
  // The mesh offset is the middle of the tail and the origin its root, so doubling it gives the
  // tip: (0, -0.3, -0.2) becomes (0, -0.6, -0.4).
  const glm::vec3 end = part.meshOffset * 2.0f;
  SdfShape s;
  if (k == K::Wolf) {
    s.limb({0, 0, 0}, end * 0.4f, 0.05f, 0.1f, base, 0.0f);
    s.ellipsoid(end * 0.62f, {0.11f, glm::length(end) * 0.32f, 0.11f}, base, 0.08f, part.meshEuler)
        .ruffled(0.02f, 18.0f);
    s.pattern([end](glm::vec3 p, Color c) {
      // The projection on the tail's line is 0 at the root and 1 at the tip, so the white starts
      // 80% of the way along.
      return mixColor(c, Color(0.92f, 0.92f, 0.92f), smoothStep(0.8f, 0.95f, glm::dot(p, end) / glm::dot(end, end)));
    });
    return s;
  }
  const float r = k == K::Elephant || k == K::Hippo ? 0.05f : 0.035f;
  s.limb({0, 0, 0}, end, r * 1.4f, r * 0.6f, base, 0.0f);
  if (k == K::Zebra || k == K::Elephant || k == K::Deer) {
    s.ellipsoid(end, {0.05f, 0.09f, 0.05f}, k == K::Deer ? Color(0.95f, 0.93f, 0.9f) : kDark, 0.04f, part.meshEuler);
  }
  if (k == K::Cheetah) {
    s.pattern([end](glm::vec3 p, Color c) {
      const float t = glm::dot(p, end) / glm::dot(end, end);
      // Spots for the first 65% of the tail, rings after that.
      return mixColor(c, kDark, t > 0.65f ? stripeShare(glm::vec3(0, 0, t * 3.0f), 2.0f) : spotShare(p, 14.0f));
    });
  }
  return s;
}

// Tells three outcomes apart: a filled shape is drawn, an empty one hides the part, and none sends
// it back to its plain primitive. The elephant and wolf ears must be tested before the general ear
// branch, which would take them too.
std::optional<SdfShape> extra(K k, const Build& b, const ModelPart& part) {
  const std::string& n = part.name;
  const Color col = part.color;
  SdfShape s;
  if (n.rfind("stripe", 0) == 0 || n.rfind("spot", 0) == 0) return s;  // painted on the coat instead
  if (n == "mane" && k == K::Lion) {
    const glm::vec3 c = part.meshOffset;
    s.ellipsoid(c + glm::vec3(0, 0.02f, -0.04f), {0.4f, 0.42f, 0.28f}, col, 0.0f).ruffled(0.05f, 11.0f);
    s.ellipsoid(c + glm::vec3(0, -0.3f, -0.12f), {0.3f, 0.3f, 0.3f}, col, 0.12f).ruffled(0.04f, 12.0f);
    s.ellipsoid(c + glm::vec3(0, 0.22f, -0.2f), {0.2f, 0.2f, 0.3f}, col, 0.12f).ruffled(0.04f, 12.0f);
    s.pattern(
        [](glm::vec3 p, Color c) { return mixColor(c, Color(0.78f, 0.5f, 0.2f), smoothStep(0.0f, 0.3f, p.z) * 0.6f); });
    return s;
  }
  if (n == "tail_tuft")
    return s.ellipsoid({0, 0, 0}, glm::vec3(0.09f, 0.13f, 0.09f), col, 0.0f, {45, 0, 0}).ruffled(0.02f, 20.0f);
  if (n == "mane" && k == K::Zebra) {
    // Upright along the back of the neck, banded as the coat is.
    s.roundedBox(part.meshOffset, {0.035f, 0.3f, 0.14f}, 0.03f, Color::white(), 0.0f, part.meshEuler);
    s.pattern([](glm::vec3 p, Color) {
      return mixColor(Color(0.95f, 0.95f, 0.95f), kDark, stripeShare(glm::vec3(0, 0, p.y), 6.0f));
    });
    return s;
  }
  if (n == "trunk") {
    // Down from the face, curling forward at its tip.
    const glm::vec3 a{0, 0.05f, 0.0f}, m1{0, -0.4f, 0.2f}, m2{0, -0.85f, 0.28f}, tip{0, -1.08f, 0.45f};
    // Each segment starts at the point and radius where the last one ended, so the trunk narrows
    // without a step from 0.24 to 0.09.
    s.limb(a, m1, 0.24f, 0.17f, col, 0.0f);
    s.limb(m1, m2, 0.17f, 0.12f, col, 0.06f);
    s.limb(m2, tip, 0.12f, 0.09f, col, 0.05f);
    // The sine repeats every 0.157 units of height, which gives the trunk about seven dark
    // wrinkles.
    s.pattern([](glm::vec3 p, Color c) {
      return mixColor(c, Color(c.r * 0.8f, c.g * 0.8f, c.b * 0.8f), smoothStep(0.3f, 0.8f, std::sin(p.y * 40.0f)));
    });
    return s;
  }
  if (n.rfind("ear_", 0) == 0 && k == K::Elephant) {
    const float side = n == "ear_left" ? -1.0f : 1.0f;
    s.ellipsoid(part.meshOffset + glm::vec3(side * 0.05f, -0.08f, -0.12f), {0.06f, 0.52f, 0.42f}, col, 0.0f,
                part.meshEuler);
    // Cuts a dish into the outer face: the cut sits further out and is smaller in height and
    // depth, so a thicker rim stays. With side 1, and measured from the part's offset, it starts
    // near x 0.05 where the ear reaches 0.11, halving the middle.
    s.ellipsoid(part.meshOffset + glm::vec3(side * 0.1f, -0.05f, -0.1f), {0.05f, 0.42f, 0.33f}, col, 0.03f,
                part.meshEuler)
        .carved();
    return s;
  }
  if (n.rfind("tusk_", 0) == 0) {
    s.limb({0, 0, 0}, {0, -0.22f, 0.12f}, 0.07f, 0.055f, kIvory, 0.0f);
    s.limb({0, -0.22f, 0.12f}, {0, -0.28f, 0.38f}, 0.055f, 0.02f, kIvory, 0.04f);
    return s;
  }
  if (n.rfind("ear_", 0) == 0 && k == K::Wolf) {
    s.limb({0, -0.06f, 0}, {0, 0.1f, -0.02f}, 0.055f, 0.008f, col, 0.0f);
    return s;
  }
  if (n.rfind("ear_", 0) == 0) {  // round ears: bear, hippo
    return s.ellipsoid({0, 0, 0}, {0.09f, 0.09f, 0.05f}, col, 0.0f);
  }
  if (n == "snout" && k == K::Wolf) {
    s.limb({0, 0.02f, -0.12f}, {0, -0.02f, 0.12f}, 0.09f, 0.05f, col, 0.0f);
    s.ellipsoid({0, 0.0f, 0.15f}, {0.035f, 0.03f, 0.025f}, kDark, 0.02f);
    return s;
  }
  if (n == "snout" && k == K::Hippo) {
    // The wide muzzle: two swollen lips either side, nostrils on top, a pink mouth line.
    const Color pink{0.88f, 0.6f, 0.62f};
    s.roundedBox({0, 0, 0}, {0.46f, 0.2f, 0.2f}, 0.17f, col, 0.0f);
    for (float side : {-1.0f, 1.0f}) {
      s.ellipsoid({side * 0.25f, -0.02f, 0.05f}, {0.24f, 0.22f, 0.2f}, col, 0.1f);
      s.ellipsoid({side * 0.13f, 0.2f, 0.1f}, {0.07f, 0.05f, 0.06f}, col, 0.05f);
      // Carved after its bump is in place: the cut spans y 0.2 to 0.26 and the bump ends at 0.25,
      // so the hole opens at the top.
      s.ellipsoid({side * 0.13f, 0.23f, 0.12f}, {0.03f, 0.03f, 0.03f}, kDark, 0.01f).carved();
    }
    s.roundedBox({0, -0.1f, 0.1f}, {0.5f, 0.015f, 0.2f}, 0.01f, pink, 0.02f).carved();
    s.pattern([pink](glm::vec3 p, Color c) { return mixColor(c, pink, smoothStep(-0.06f, -0.14f, p.y)); });
    return s;
  }
  if (n == "muzzle" && k == K::Bear) {
    s.ellipsoid({0, 0, 0}, {0.13f, 0.1f, 0.12f}, col, 0.0f);
    s.ellipsoid({0, 0.03f, 0.1f}, {0.05f, 0.035f, 0.03f}, kDark, 0.02f);
    return s;
  }
  if (n == "neck" && k == K::Deer) {
    // Climbs to 95% of the head centre's height, so the neck follows the head when the build
    // changes.
    s.limb({0, 0.0f, -0.02f}, {0, b.headCentre.y * 0.95f, 0.08f}, 0.12f, 0.09f, col, 0.0f);
    return s;
  }
  if (n.rfind("antler_", 0) == 0) {
    const glm::vec3 top{0, 0.48f, 0};
    s.limb({0, 0, 0}, {0, 0.25f, -0.04f}, 0.03f, 0.022f, col, 0.0f);
    s.limb({0, 0.25f, -0.04f}, top, 0.022f, 0.012f, col, 0.02f);
    s.limb({0, 0.15f, -0.02f}, {0, 0.28f, 0.14f}, 0.018f, 0.01f, col, 0.02f);
    s.limb({0, 0.33f, -0.05f}, {0, 0.42f, -0.2f}, 0.015f, 0.008f, col, 0.02f);
    return s;
  }
  return std::nullopt;
}

}  // namespace

std::optional<SdfShape> sculptFourLegged(ModelKind kind, const ModelShape& shape, const ModelPart& part) {
  const Build b = buildOf(shape);
  if (part.name == "body") return body(kind, b, part.color);
  if (part.name.rfind("leg_", 0) == 0) return leg(kind, b, part.color, part.name.find("back") != std::string::npos);
  if (part.name == "head") return head(kind, b, part.color);
  if (part.name == "tail") return tail(kind, part, part.color);
  return extra(kind, b, part);
}

}  // namespace gm
