/*
 * Makes each model kind's animation clips in code: short keyframe lists, sampled from a sine or
 * written out step by step, on tracks named after the model's parts. The first request fills a
 * table for all kinds: a kind's shape goes into a ClipMaker, its recipe list pairs clip names with
 * the methods that build them, and the finished clips are kept and shared. One recipe can serve
 * two-legged and four-legged bodies, because a track for a part the shape lacks is dropped. Angles
 * are in degrees.
 */
#include "assets/ModelClips.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include "assets/ModelShape.h"

namespace gm {
namespace {

// Eight keys a cycle land on the sine's peaks and zero crossings, so a wave with phase 0, 0.25 or
// 0.5 reaches its full amplitude.
constexpr int kKeysPerCycle = 8;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

using Keys = std::vector<VectorKey>;

// A wave over a clip: base + amplitude * sin(2 pi (cycles * t / length + phase)).
Keys wave(float length, glm::vec3 base, glm::vec3 amplitude, float phase = 0.0f, int cycles = 1) {
  Keys keys;
  // n + 1 keys put one on each end of the clip, and whole cycles make the two ends equal, so a
  // looping clip closes without a jump. With length 2 and one cycle the keys lie 0.25 apart, from
  // 0 to 2. cycles must be at least 1, since n is a divisor below.
  const int n = kKeysPerCycle * cycles;
  for (int i = 0; i <= n; ++i) {
    const float t = length * static_cast<float>(i) / static_cast<float>(n);
    // phase is a share of a cycle, not an angle: 0.25 starts at base + amplitude, and 0.5 starts
    // at base but moves the opposite way from 0.
    const float s = std::sin(kTau * (static_cast<float>(cycles) * t / length + phase));
    keys.push_back({t, base + amplitude * s});
  }
  return keys;
}

Keys steps(std::initializer_list<std::pair<float, glm::vec3>> points) {
  Keys keys;
  for (const auto& [t, v] : points) keys.push_back({t, v});
  return keys;
}

// Positive leans a body forward and lowers a head, but swings a hanging limb backward, so reaching
// arms and raised front legs get negative angles.
glm::vec3 pitch(float degrees) { return {degrees, 0.0f, 0.0f}; }

// Holds the shape by reference, so the shape must outlive it. Methods that build on another, as
// amble does on walk and clawAttack on roar, add tracks only for parts the first one left alone.
struct ClipMaker {
  const ModelShape& shape;

  AnimationClip make(const std::string& name, float length, WrapMode mode) const {
    return AnimationClip(name, length, mode);
  }
  void rotate(AnimationClip& clip, const std::string& part, Keys keys) const {
    // A missing part is skipped without an error, so a misspelt part name shows up only as a
    // motion that is absent.
    if (shape.has(part)) clip.addTrack(AnimationTrack::eulerAngles(part, std::move(keys)));
  }
  void move(AnimationClip& clip, const std::string& part, Keys keys) const {
    if (shape.has(part)) clip.addTrack(AnimationTrack::position(part, std::move(keys)));
  }
  glm::vec3 rest() const { return shape.bodyRest; }
  // Legs (and arms, against them) swing; diagonal pairs move together on four legs.
  void swingLimbs(AnimationClip& clip, float length, float degrees, int cycles = 1) const {
    // Half a cycle apart means opposite: with 30 degrees, a quarter into the cycle leg_left is at
    // 30 and leg_right at -30, and arm_left, sharing leg_right's phase, is at -30 too.
    const std::map<std::string, float> phase{
        {"leg_front_left", 0.0f}, {"leg_back_right", 0.0f}, {"leg_front_right", 0.5f}, {"leg_back_left", 0.5f},
        {"leg_left", 0.0f},       {"leg_right", 0.5f},      {"arm_left", 0.5f},        {"arm_right", 0.0f}};
    for (const auto& [part, p] : phase) {
      rotate(clip, part, wave(length, glm::vec3(0.0f), pitch(degrees), p, cycles));
    }
  }
  // Limbs go from straight to the given angle and get no key after length, so death passes the
  // moment of landing here, not the clip's end.
  void holdLimbs(AnimationClip& clip, float length, float legDegrees, float armDegrees) const {
    for (const std::string& leg : shape.legs()) rotate(clip, leg, steps({{0, pitch(0)}, {length, pitch(legDegrees)}}));
    for (const std::string& arm : shape.arms()) rotate(clip, arm, steps({{0, pitch(0)}, {length, pitch(armDegrees)}}));
  }

  AnimationClip idle(const std::string& name) const {
    AnimationClip c = make(name, 2.0f, WrapMode::Loop);
    move(c, "body", wave(2.0f, rest(), {0, 0.02f, 0}));
    rotate(c, "head", wave(2.0f, glm::vec3(0.0f), pitch(4), 0.25f));
    rotate(c, "tail", wave(2.0f, glm::vec3(0.0f), {0, 15, 0}));
    return c;
  }
  AnimationClip walk(const std::string& name, float length = 1.0f) const {
    AnimationClip c = make(name, length, WrapMode::Loop);
    swingLimbs(c, length, shape.stride);
    move(c, "body", wave(length, rest(), {0, 0.04f, 0}, 0.0f, 2));
    rotate(c, "tail", wave(length, glm::vec3(0.0f), {0, 20, 0}));
    return c;
  }
  AnimationClip run(const std::string& name, float length = 0.5f) const {
    AnimationClip c = make(name, length, WrapMode::Loop);
    swingLimbs(c, length, shape.stride * 1.8f);
    move(c, "body", wave(length, rest(), {0, 0.1f, 0}, 0.0f, 2));
    rotate(c, "body", wave(length, glm::vec3(0.0f), pitch(4)));
    return c;
  }
  // A gorilla's run: leaning well forward onto its long arms, knuckles striking
  // the ground in turn with the legs, as on four feet.
  AnimationClip knuckleRun(const std::string& name, float length = 0.5f) const {
    constexpr float kLean = 28.0f;  // forward, degrees
    constexpr float kSwing = 32.0f;
    AnimationClip c = make(name, length, WrapMode::Loop);
    rotate(c, "body", wave(length, pitch(kLean), pitch(4), 0.25f, 2));
    move(c, "body", wave(length, rest() - glm::vec3(0, 0.12f, 0), {0, 0.08f, 0}, 0.0f, 2));
    const std::map<std::string, float> phase{
        {"arm_left", 0.0f}, {"leg_right", 0.0f}, {"arm_right", 0.5f}, {"leg_left", 0.5f}};
    for (const auto& [part, p] : phase) {
      // Arms hang plumb against the lean and reach ahead of it; legs push behind.
      const float base = part.rfind("arm", 0) == 0 ? -kLean - 8.0f : -kLean * 0.6f;
      // Added to the 28 degree lean, an arm's base of -36 leaves it 8 ahead of plumb and a leg's
      // -16.8 leaves it about 11 behind; kSwing then moves each 32 either way. The bases and the
      // head's angle derive from kLean, so they follow a change to it.
      rotate(c, part, wave(length, pitch(base), pitch(kSwing), p));
    }
    rotate(c, "head", wave(length, pitch(-kLean * 0.8f), pitch(3), 0.0f, 2));  // eyes ahead
    return c;
  }
  AnimationClip amble(const std::string& name) const {
    AnimationClip c = walk(name, 1.4f);
    rotate(c, "head", wave(1.4f, glm::vec3(0.0f), {0, 20, 0}));
    return c;
  }
  AnimationClip jump(const std::string& name, float forward = 0.0f) const {
    AnimationClip c = make(name, 0.8f, WrapMode::Once);
    const glm::vec3 r = rest();
    // forward shifts the body part, not the object: with 1.5 the body is 0.75 ahead at the top and
    // still 1.5 ahead at the last key.
    move(c, "body",
         steps({{0, r}, {0.4f, r + glm::vec3(0, 0.8f, forward * 0.5f)}, {0.8f, r + glm::vec3(0, 0, forward)}}));
    for (const std::string& leg : shape.legs()) {
      // Back legs swing forward and the others back, which tucks four legs under the body;
      // two-legged names contain no "back", so both legs take 35.
      rotate(c, leg,
             steps({{0, pitch(0)}, {0.3f, pitch(leg.find("back") != std::string::npos ? -35 : 35)}, {0.8f, pitch(0)}}));
    }
    for (const std::string& arm : shape.arms())
      rotate(c, arm, steps({{0, pitch(0)}, {0.4f, pitch(-150)}, {0.8f, pitch(0)}}));
    return c;
  }
  AnimationClip attack(const std::string& name) const {
    AnimationClip c = make(name, 0.6f, WrapMode::Once);
    const glm::vec3 r = rest();
    move(c, "body", steps({{0, r}, {0.2f, r + glm::vec3(0, 0.05f, 0.3f)}, {0.6f, r}}));
    rotate(c, "body", steps({{0, pitch(0)}, {0.2f, pitch(12)}, {0.6f, pitch(0)}}));
    rotate(c, "head", steps({{0, pitch(0)}, {0.25f, pitch(25)}, {0.6f, pitch(0)}}));
    for (const std::string& arm : shape.arms())
      rotate(c, arm, steps({{0, pitch(0)}, {0.25f, pitch(-95)}, {0.6f, pitch(0)}}));
    for (const char* leg : {"leg_front_left", "leg_front_right"}) {
      rotate(c, leg, steps({{0, pitch(0)}, {0.2f, pitch(-45)}, {0.6f, pitch(0)}}));
    }
    return c;
  }
  AnimationClip bite(const std::string& name) const {
    AnimationClip c = make(name, 0.8f, WrapMode::Once);
    rotate(c, "head",
           steps({{0, pitch(0)},
                  {0.15f, pitch(-25)},
                  {0.3f, pitch(20)},
                  {0.5f, pitch(-20)},
                  {0.65f, pitch(20)},
                  {0.8f, pitch(0)}}));
    return c;
  }
  // Falls and stays down: tipped by the given body rotation.
  AnimationClip death(const std::string& name, glm::vec3 fall, float length = 1.0f) const {
    AnimationClip c = make(name, length, WrapMode::ClampForever);
    const glm::vec3 r = rest();
    // The height comes from the body's depth, not from its rest height, so long legs don't leave
    // it hanging in the air: a depth of 0.6 gives 0.35.
    const glm::vec3 down{r.x, shape.bodyDepth * 0.5f + 0.05f, r.z};
    move(c, "body", steps({{0, r}, {length * 0.7f, down}, {length, down}}));
    rotate(c, "body", steps({{0, glm::vec3(0.0f)}, {length * 0.7f, fall}, {length, fall}}));
    rotate(c, "head", steps({{0, pitch(0)}, {length, pitch(20)}}));
    // Limbs settle with the body at 70% of the clip, while the head sinks on to the end;
    // ClampForever then keeps the pose.
    holdLimbs(c, length * 0.7f, 15.0f, -20.0f);
    return c;
  }
  AnimationClip roar(const std::string& name, float rearDegrees) const {
    AnimationClip c = make(name, 1.6f, WrapMode::Loop);
    const glm::vec3 r = rest();
    rotate(c, "body",
           steps({{0, pitch(0)}, {0.4f, pitch(-rearDegrees)}, {1.2f, pitch(-rearDegrees)}, {1.6f, pitch(0)}}));
    move(c, "body",
         steps({{0, r}, {0.4f, r + glm::vec3(0, 0.25f, -0.2f)}, {1.2f, r + glm::vec3(0, 0.25f, -0.2f)}, {1.6f, r}}));
    rotate(c, "head", steps({{0, pitch(0)}, {0.4f, pitch(-25)}, {1.2f, pitch(-25)}, {1.6f, pitch(0)}}));
    return c;
  }
  AnimationClip clawAttack(const std::string& name) const {
    AnimationClip c = roar(name, 35.0f);
    // Both raises and the swipe between them fall inside the reared pose that roar holds from 0.4
    // to 1.2, so a change to roar's times has to be carried over here.
    rotate(c, "leg_front_left",
           steps({{0, pitch(0)}, {0.5f, pitch(-80)}, {0.8f, pitch(10)}, {1.1f, pitch(-80)}, {1.6f, pitch(0)}}));
    return c;
  }
  AnimationClip lieDown(const std::string& name) const {
    AnimationClip c = make(name, 3.0f, WrapMode::Loop);
    const glm::vec3 down{rest().x, shape.bodyDepth * 0.5f, rest().z};
    move(c, "body", wave(3.0f, down, {0, 0.02f, 0}));
    rotate(c, "head", steps({{0, pitch(25)}, {3.0f, pitch(25)}}));
    for (const std::string& leg : shape.legs()) {
      // Back legs fold forward, front legs back, and a two-legged shape stretches both legs ahead.
      // The two equal keys hold the fold through the loop.
      const float fold = leg.find("back") != std::string::npos ? -80.0f : shape.biped ? -90.0f : 80.0f;
      rotate(c, leg, steps({{0, pitch(fold)}, {3.0f, pitch(fold)}}));
    }
    return c;
  }
  AnimationClip wakeUp(const std::string& name) const {
    AnimationClip c = make(name, 2.0f, WrapMode::Once);
    // Starts in lieDown's pose, with the same height, head angle and folds, so waking from it does
    // not snap; keep these values equal in both. The body stays down until 0.8 while the head
    // lifts first.
    const glm::vec3 down{rest().x, shape.bodyDepth * 0.5f, rest().z};
    move(c, "body", steps({{0, down}, {0.8f, down}, {2.0f, rest()}}));
    rotate(c, "head", steps({{0, pitch(25)}, {0.8f, pitch(-20)}, {2.0f, pitch(0)}}));
    for (const std::string& leg : shape.legs()) {
      const float fold = leg.find("back") != std::string::npos ? -80.0f : shape.biped ? -90.0f : 80.0f;
      rotate(c, leg, steps({{0, pitch(fold)}, {0.8f, pitch(fold)}, {2.0f, pitch(0)}}));
    }
    return c;
  }
  AnimationClip headDown(const std::string& name) const {
    AnimationClip c = make(name, 2.0f, WrapMode::Loop);
    rotate(c, "head", wave(2.0f, pitch(45), pitch(8), 0.0f, 2));
    return c;
  }
  AnimationClip lookAround(const std::string& name) const {
    AnimationClip c = make(name, 3.0f, WrapMode::Loop);
    rotate(c, "head", wave(3.0f, glm::vec3(0.0f), {0, 35, 0}));
    move(c, "body", wave(3.0f, rest(), {0, 0.02f, 0}, 0.0f, 2));
    return c;
  }
  // A fighter's stance: arms up, bouncing; cats crouch instead.
  AnimationClip fightIdle(const std::string& name) const {
    AnimationClip c = make(name, 1.0f, WrapMode::Loop);
    // The negative bob makes a crouching body dip first: it moves between 0.18 and 0.02 below
    // rest, while a two-legged one moves 0.06 either way around it.
    const float bob = shape.biped ? 0.06f : -0.08f;
    move(c, "body", wave(1.0f, rest() + glm::vec3(0, shape.biped ? 0.0f : -0.1f, 0), {0, bob, 0}, 0.0f, 2));
    for (const std::string& arm : shape.arms()) rotate(c, arm, wave(1.0f, pitch(-70), pitch(10), 0.0f, 2));
    rotate(c, "head", wave(1.0f, pitch(shape.biped ? 0 : 10), pitch(5)));
    return c;
  }
  AnimationClip punches(const std::string& name, float length) const {
    AnimationClip c = make(name, length, WrapMode::Once);
    // length has to be at least 0.3, because hits divides the key times below and sets the wave's
    // cycles. A length of 1.5 gives 5 hits, hence 11 keys 0.15 apart.
    const int hits = static_cast<int>(length / 0.3f);
    for (const auto& [arm, phase] :
         std::array<std::pair<const char*, float>, 2>{{{"arm_left", 0.0f}, {"arm_right", 0.5f}}}) {
      Keys keys;
      for (int i = 0; i <= hits * 2; ++i) {
        const float t = length * static_cast<float>(i) / static_cast<float>(hits * 2);
        // phase 0.5 becomes a shift of one key, so one arm is out at -100 while the other is back
        // at -40: key 0 has the right arm out, key 1 the left.
        const bool out = (i + static_cast<int>(phase * 2)) % 2 == 1;
        keys.push_back({t, pitch(out ? -100.0f : -40.0f)});
      }
      // The last key is overwritten so that both arms finish hanging straight instead of
      // mid-punch.
      keys.back().value = pitch(0);
      rotate(c, arm, std::move(keys));
    }
    move(c, "body", wave(length, rest(), {0, 0, 0.15f}, 0.0f, hits));
    return c;
  }
  AnimationClip squat(const std::string& name) const {
    AnimationClip c = make(name, 0.6f, WrapMode::ClampForever);
    const glm::vec3 low = rest() - glm::vec3(0, 0.35f, 0);
    move(c, "body", steps({{0, rest()}, {0.4f, low}, {0.6f, low}}));
    for (const char* leg : {"leg_left", "leg_right"})
      rotate(c, leg, steps({{0, pitch(0)}, {0.4f, pitch(-60)}, {0.6f, pitch(-60)}}));
    for (const char* arm : {"arm_left", "arm_right"})
      rotate(c, arm, steps({{0, pitch(0)}, {0.4f, pitch(-90)}, {0.6f, pitch(-90)}}));
    return c;
  }
};

using Recipe = std::function<AnimationClip(const ClipMaker&, const std::string&)>;

// Clips every kind has, then each kind's own, by the names the games use.
std::vector<std::pair<std::string, Recipe>> recipesFor(ModelKind kind) {
  // Rolls the body 90 degrees about its forward axis, onto its side; the pitched deaths below use
  // -85 to fall backward and 85 to fall forward.
  const auto side = [](const ClipMaker& m, const std::string& n) { return m.death(n, {0, 0, 90}); };
  std::vector<std::pair<std::string, Recipe>> r{
      {"Idle", [](const ClipMaker& m, const std::string& n) { return m.idle(n); }},
      {"idle", [](const ClipMaker& m, const std::string& n) { return m.idle(n); }},
      {"Walk", [](const ClipMaker& m, const std::string& n) { return m.walk(n); }},
      {"Run", [](const ClipMaker& m, const std::string& n) { return m.run(n); }},
      {"run", [](const ClipMaker& m, const std::string& n) { return m.run(n); }},
      {"Jump", [](const ClipMaker& m, const std::string& n) { return m.jump(n); }},
      {"Attack", [](const ClipMaker& m, const std::string& n) { return m.attack(n); }},
      {"Death", side},
      {"death", side},
  };
  // Appends without looking for the name, so a kind that wants a different common clip must
  // replace the recipe in r, as the gorilla does, or the list holds the name twice.
  auto add = [&r](std::string name, Recipe recipe) { r.emplace_back(std::move(name), std::move(recipe)); };
  const auto fight = [](const ClipMaker& m, const std::string& n) { return m.fightIdle(n); };
  const auto lie = [](const ClipMaker& m, const std::string& n) { return m.lieDown(n); };
  const auto wake = [](const ClipMaker& m, const std::string& n) { return m.wakeUp(n); };
  const auto leap = [](const ClipMaker& m, const std::string& n) { return m.jump(n, 1.5f); };
  switch (kind) {
    case ModelKind::Gorilla:
      for (auto& [clip, recipe] : r) {
        if (clip == "Run" || clip == "run")
          recipe = [](const ClipMaker& m, const std::string& n) { return m.knuckleRun(n); };
      }
      add("Fight Idle", fight);
      add("Fight Idle 01", fight);
      add("Attack Boxing", [](const ClipMaker& m, const std::string& n) { return m.punches(n, 0.9f); });
      add("Attack Combo In Place", [](const ClipMaker& m, const std::string& n) { return m.punches(n, 1.5f); });
      add("Death Back", [](const ClipMaker& m, const std::string& n) { return m.death(n, {-85, 0, 0}); });
      add("Death Front", [](const ClipMaker& m, const std::string& n) { return m.death(n, {85, 0, 0}); });
      add("2LegsDeath", side);
      add("Sleeping", lie);
      add("Wake Up", wake);
      break;
    case ModelKind::Lion:
      add("jumpAttack", leap);
      add("4LegsRoar", [](const ClipMaker& m, const std::string& n) { return m.roar(n, 25.0f); });
      break;
    case ModelKind::Wolf:
      add("Rest", lie);
      add("lopp Sleep", lie);
      add("Attack Jump", leap);
      add("2LegsDeath", side);
      break;
    case ModelKind::Bear:
      add("4LegsRoar", [](const ClipMaker& m, const std::string& n) { return m.roar(n, 30.0f); });
      add("2LegsClawsAttackL", [](const ClipMaker& m, const std::string& n) { return m.clawAttack(n); });
      add("2LegsDeath", side);
      break;
    case ModelKind::Hippo:
      add("idle2", [](const ClipMaker& m, const std::string& n) { return m.lookAround(n); });
      add("bite", [](const ClipMaker& m, const std::string& n) { return m.bite(n); });
      break;
    case ModelKind::Zebra:
      add("idleLookAround", [](const ClipMaker& m, const std::string& n) { return m.lookAround(n); });
      add("galop", [](const ClipMaker& m, const std::string& n) { return m.run(n, 0.45f); });
      break;
    case ModelKind::Deer:
      add("Eating", [](const ClipMaker& m, const std::string& n) { return m.headDown(n); });
      add("RunLoop", [](const ClipMaker& m, const std::string& n) { return m.run(n); });
      break;
    case ModelKind::Cheetah:
    case ModelKind::Panther:
      add("Fight Idle", fight);
      add("Fight Idle 01", fight);
      add("Slow Run", [](const ClipMaker& m, const std::string& n) { return m.run(n, 0.7f); });
      add("Sleeping", lie);
      add("Wake Up", wake);
      break;
    case ModelKind::Elephant:
      add("idleEat", [](const ClipMaker& m, const std::string& n) { return m.headDown(n); });
      add("ambleTuskAttack", [](const ClipMaker& m, const std::string& n) { return m.amble(n); });
      break;
    case ModelKind::Hunter:
      add("Daying_on_belt", [](const ClipMaker& m, const std::string& n) { return m.death(n, {-85, 0, 0}, 1.4f); });
      break;
    case ModelKind::Soldier:
      add("FireReady_squat", [](const ClipMaker& m, const std::string& n) { return m.squat(n); });
      add("2LegsDeath", side);
      break;
  }
  return r;
}

std::vector<std::shared_ptr<const AnimationClip>> makeClips(ModelKind kind) {
  const ModelShape shape = shapeOf(kind);
  // The maker refers to the local shape, so each recipe has to run before this function returns;
  // it takes the maker as an argument and stores nothing of it.
  const ClipMaker maker{shape};
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  for (const auto& [name, recipe] : recipesFor(kind)) {
    clips.push_back(std::make_shared<const AnimationClip>(recipe(maker, name)));
  }
  return clips;
}

}  // namespace

const std::vector<std::shared_ptr<const AnimationClip>>& modelClips(ModelKind kind) {
  static const auto all = [] {
    std::array<std::vector<std::shared_ptr<const AnimationClip>>, kAllModelKinds.size()> made;
    // The enum value is the index, so the kinds must number from 0 to size - 1 without gaps, and a
    // new one has to be in kAllModelKinds too. The first call builds the clips of every listed
    // kind; later calls only look them up.
    for (ModelKind k : kAllModelKinds) made[static_cast<std::size_t>(k)] = makeClips(k);
    return made;
  }();
  return all[static_cast<std::size_t>(kind)];
}

// Both names must stay in recipesFor, since ModelBuilder::dress makes the result the default clip:
// "idle" is among the common clips, and "Fight Idle" is added for the gorilla.
const char* modelIdleClip(ModelKind kind) { return kind == ModelKind::Gorilla ? "Fight Idle" : "idle"; }

}  // namespace gm
