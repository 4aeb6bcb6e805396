/*
 * Checks which trigger and contact reports reach the objects on both sides of an overlap, and in
 * what order. A ReportLog is attached to an object before the world steps, and its list of changes
 * is then compared as a whole, so a repeated or misplaced report fails the test. Positions are
 * chosen so that overlaps follow from half the box sizes.
 */
#include "PhysicsFixture.h"

using namespace gm;
using namespace gm::testing;

namespace {

class TriggerReportTest : public PhysicsFixture {};

TEST_F(TriggerReportTest, ABodyPassingThroughAVolumeEntersStaysAndExitsOnce) {
  SceneObject& volume = box("Volume", glm::vec3(0, 0, 0), glm::vec3(2), true);
  ReportLog& volumeLog = log(volume);
  SceneObject& walker = box("Walker", glm::vec3(-5, 0, 0), glm::vec3(0.5f));
  body(walker, true);
  ReportLog& walkerLog = log(walker);

  // The walker goes from -5 to 4.5 in half units. Half sizes of 1 and 0.25 overlap while |x| is
  // below 1.25, so five stops (-1 to 1) are inside, which leaves room for the three "inside"
  // reports demanded below.
  for (int i = 0; i < 20; ++i) {
    walker.transform().setPosition(glm::vec3(-5.0f + i * 0.5f, 0, 0));
    steps(1);
  }
  EXPECT_EQ(volumeLog.changes(), (std::vector<std::string>{"enter:Walker", "exit:Walker"}));
  EXPECT_EQ(walkerLog.changes(), (std::vector<std::string>{"enter:Volume", "exit:Volume"}));
  EXPECT_GE(volumeLog.count("inside:Walker"), 3);
  EXPECT_TRUE(walkerLog.begins.empty());  // a trigger never reports as a contact
}

TEST_F(TriggerReportTest, ADynamicBodyFallsThroughATriggerAndLandsOnTheGround) {
  ground();
  SceneObject& volume = box("Volume", glm::vec3(0, 3, 0), glm::vec3(4, 1, 4), true);
  ReportLog& volumeLog = log(volume);
  SceneObject& crate = box("Crate", glm::vec3(0, 6, 0));
  body(crate);
  ReportLog& crateLog = log(crate);
  // Falling 5.5 units takes about 53 steps, so 120 leave time to settle. The volume spans 2.5 to
  // 3.5 and the crate is clear of it below a centre of 2, which is why the exit comes before the
  // ground contact.
  steps(120);
  EXPECT_EQ(volumeLog.changes(), (std::vector<std::string>{"enter:Crate", "exit:Crate"}));
  EXPECT_EQ(crateLog.changes(), (std::vector<std::string>{"enter:Volume", "exit:Volume", "begin:Ground"}));
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST_F(TriggerReportTest, AHitVolumeUnderABodyReportsOthersButNeverItsOwnBody) {
  SceneObject& animal = box("Animal", glm::vec3(0, 0, 0));
  body(animal, true);
  SceneObject& claw = box("Claw", glm::vec3(0, 0, 0.8f), glm::vec3(0.6f), true);
  // Parenting happens after the box is built, so the collider has to pick up the animal's body
  // from its new ancestor, as the attachedRigidbody() check confirms.
  claw.transform().setParent(&animal.transform());
  ReportLog& clawLog = log(claw);
  SceneObject& prey = box("Prey", glm::vec3(0, 0, 5));
  steps(2);
  EXPECT_TRUE(clawLog.reports.empty());
  EXPECT_EQ(claw.getComponent<BoxCollider>()->attachedRigidbody(), animal.getComponent<Rigidbody>());

  // The claw covers z from 0.5 to 1.1 and the prey now starts at 0.7, so they overlap while the
  // prey stays clear of the animal, which ends at 0.5.
  prey.transform().setPosition(glm::vec3(0, 0, 1.2f));
  steps(2);
  EXPECT_EQ(clawLog.changes(), (std::vector<std::string>{"enter:Prey"}));
}

TEST_F(TriggerReportTest, AVolumeSwitchedOffExitsWhatWasInsideAtOnce) {
  SceneObject& volume = box("Volume", glm::vec3(0, 0, 0), glm::vec3(2), true);
  SceneObject& walker = box("Walker", glm::vec3(0, 0, 0), glm::vec3(0.5f));
  body(walker, true);
  ReportLog& walkerLog = log(walker);
  steps(2);
  volume.setActive(false);
  // No step runs between the switch and this check, so the exit has to be delivered from within
  // setActive().
  EXPECT_EQ(walkerLog.changes(), (std::vector<std::string>{"enter:Volume", "exit:Volume"}));
  steps(2);
  // Still two entries: the steps after the switch must not report the same exit again.
  EXPECT_EQ(walkerLog.changes().size(), 2u);
}

}  // namespace
