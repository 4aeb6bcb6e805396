// Contacts between sleeping objects: a step where nothing changed sends the
// last step's stays again, so each of these changes must still be heard.
#include "PhysicsFixture.h"

using namespace gm;
using namespace gm::testing;

namespace {

// Notes which of its own colliders each report names, and the stays' speeds.
class OwnSideLog : public Behaviour {
 public:
  // The tests only compare these pointers with colliders they already hold.
  std::vector<const Collider*> begins;
  std::vector<const Collider*> stays;
  std::vector<glm::vec3> stayVelocities;
  void onContactBegin(const Contact& c) override { begins.push_back(c.thisCollider.get()); }
  void onContactStay(const Contact& c) override {
    stays.push_back(c.thisCollider.get());
    stayVelocities.push_back(c.relativeVelocity);
  }
};

class SleepingContactTest : public PhysicsFixture {
 protected:
  // A crate asleep on the ground.
  Rigidbody& restingCrate(SceneObject& crate) {
    // Gives the crate its body and lets it fall asleep. A receiver that is to hear the landing
    // must be on the crate before this call; one added afterwards joins a contact that has long
    // begun.
    Rigidbody& r = body(crate);
    steps(200);  // four seconds: asleep
    EXPECT_TRUE(r.isSleeping());
    return r;
  }
};

TEST_F(SleepingContactTest, AReceiverAddedToOrRemovedFromASleepingCrateIsHeardFromTheNextStep) {
  ground();
  SceneObject& crate = box("Crate", glm::vec3(0, 0.5f, 0));
  restingCrate(crate);
  steps(3);  // repeated stays to no one

  // Added while the crate sleeps, the log must get a stay in each of the three steps, though
  // nothing moves.
  ReportLog& late = log(crate);
  steps(3);
  EXPECT_EQ(late.count("stay:Ground"), 3);

  SceneObject& other = box("Other", glm::vec3(5, 0.5f, 0));
  ReportLog& otherLog = log(other);
  restingCrate(other);
  engine.destroy(late);
  // Counted before the steps that follow the removal, so the difference shows only what the other
  // crate hears after it.
  const int before = otherLog.count("stay:Ground");
  steps(3);
  EXPECT_GE(otherLog.count("stay:Ground"), before + 3) << "the other crate keeps its stays";
}

TEST_F(SleepingContactTest, ASleepingCrateGivenSpeedReportsItAndLeavesTheGroundWithAnEnd) {
  ground();
  SceneObject& crate = box("Crate", glm::vec3(0, 0.5f, 0));
  ReportLog& crateLog = log(crate);
  OwnSideLog& own = crate.addComponent<OwnSideLog>();
  Rigidbody& r = restingCrate(crate);

  // Drops the stays from the landing and the rest, so that back() is one from after the push.
  own.stayVelocities.clear();
  r.setVelocity(glm::vec3(2, 0, 0));  // slides: the same manifold, now awake
  steps(1);
  ASSERT_FALSE(own.stayVelocities.empty());
  // Friction may already have taken some of the 2, and the sign depends on which side the velocity
  // is measured from.
  EXPECT_GT(std::abs(own.stayVelocities.back().x), 0.5f);

  // Ten steps of 0.02 s at about 6 lift it roughly a unit, clear of the ground. The single begin
  // and end also show that the slide did not break the contact.
  r.setVelocity(glm::vec3(0, 6, 0));
  steps(10);
  EXPECT_EQ(crateLog.changes(), (std::vector<std::string>{"begin:Ground", "end:Ground"}));
}

TEST_F(SleepingContactTest, AChildColliderSwitchedOffOnASleepingBodyEndsAndBeginsAgainWhenSwitchedOn) {
  ground();
  SceneObject& root = engine.createObject("Root");
  root.transform().setPosition(glm::vec3(0, 0.5f, 0));
  // The root has no collider of its own. Both children belong to its body, and the log on the root
  // hears the contacts of each.
  box("Left", glm::vec3(-1, 0.5f, 0), glm::vec3(1), false, &root.transform());
  SceneObject& right = box("Right", glm::vec3(1, 0.5f, 0), glm::vec3(1), false, &root.transform());
  OwnSideLog& own = root.addComponent<OwnSideLog>();
  restingCrate(root);
  auto* gone = right.getComponent<BoxCollider>();
  // Without a stay from this collider beforehand, finding none later would prove nothing.
  ASSERT_NE(std::count(own.stays.begin(), own.stays.end(), gone), 0);

  gone->setEnabled(false);
  // Cleared after the switch, so that only stays sent without the right box are counted.
  own.stays.clear();
  steps(5);
  EXPECT_FALSE(own.stays.empty()) << "the other child still rests on the ground";
  EXPECT_EQ(std::count(own.stays.begin(), own.stays.end(), gone), 0);

  own.begins.clear();
  gone->setEnabled(true);
  steps(1);
  // The list holds this one collider, so the left box, whose contact went on all the time, did not
  // begin again.
  EXPECT_EQ(own.begins, (std::vector<const Collider*>{gone})) << "back on the sleeping body, it begins again";
}

TEST_F(SleepingContactTest, TheGroundRemovedUnderASleepingCrateEndsItsStays) {
  SceneObject& floor = ground();
  SceneObject& crate = box("Crate", glm::vec3(0, 0.5f, 0));
  ReportLog& crateLog = log(crate);
  restingCrate(crate);

  engine.destroy(floor);
  steps(1);
  // Stays are counted under both names, as a report may no longer be able to name a destroyed
  // ground. The count is taken after the step that ends the contact, and five more steps must not
  // raise it.
  const int stays = crateLog.count("stay:Ground") + crateLog.count("stay:?");
  steps(5);
  EXPECT_EQ(crateLog.count("stay:Ground") + crateLog.count("stay:?"), stays);
  EXPECT_EQ(crateLog.changes(), (std::vector<std::string>{"begin:Ground", "end:Ground"}));
}

}  // namespace
