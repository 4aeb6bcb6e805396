/*
 * Checks when contact reports begin, stay and end, who receives them and what they carry. Each
 * test builds a few boxes, attaches a ReportLog to those it watches, runs physics steps and
 * compares the log, mostly through changes(), which leaves out the repeated stays. Contacts are
 * ended in several ways: moving an object away, disabling or destroying its collider, and
 * destroying the object, even from inside a report.
 */
#include "PhysicsFixture.h"

#include "platform/core/Log.h"

using namespace gm;
using namespace gm::testing;

namespace {

class ContactReportTest : public PhysicsFixture {};

TEST_F(ContactReportTest, AFallingBodyBeginsOnceStaysWhileRestingAndEndsWhenLifted) {
  SceneObject& floor = ground();
  ReportLog& floorLog = log(floor);
  // The unit box starts with its underside 0.5 above the ground, so there is a fall before the
  // contact, and it comes to rest with its centre at 0.5.
  SceneObject& crate = box("Crate", glm::vec3(0, 1.0f, 0));
  body(crate);
  ReportLog& crateLog = log(crate);

  steps(60);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(crateLog.changes(), (std::vector<std::string>{"begin:Ground"}));
  EXPECT_EQ(floorLog.changes(), (std::vector<std::string>{"begin:Crate"}));
  // Some of the 60 steps go to the fall, so only a lower bound is checked.
  EXPECT_GT(crateLog.count("stay:Ground"), 20);

  crate.transform().setPosition(glm::vec3(0, 10, 0));
  steps(2);
  EXPECT_EQ(crateLog.changes(), (std::vector<std::string>{"begin:Ground", "end:Ground"}));
  EXPECT_EQ(floorLog.changes(), (std::vector<std::string>{"begin:Crate", "end:Crate"}));
}

TEST_F(ContactReportTest, ABodyAtRestFallsAsleepStillStayingInContactAndWakesWhenItsTransformMoves) {
  ground();
  SceneObject& crate = box("Crate", glm::vec3(0, 0.5f, 0));
  Rigidbody& crateBody = body(crate);
  ReportLog& crateLog = log(crate);
  steps(200);  // four seconds: long enough to fall asleep
  ASSERT_TRUE(crateBody.isSleeping());
  // Counted after the body has fallen asleep, so the next ten steps must add exactly one stay
  // each.
  const int staysBefore = crateLog.count("stay:Ground");
  steps(10);
  EXPECT_EQ(crateLog.count("stay:Ground"), staysBefore + 10) << "a sleeping contact still stays every step";

  crate.transform().setPosition(glm::vec3(0, 3, 0));
  // Five steps are 0.1 s, too short to fall three units back to the ground, so no second begin is
  // expected.
  steps(5);
  EXPECT_FALSE(crateBody.isSleeping());
  EXPECT_LT(crate.transform().position().y, 3.0f) << "moved by its transform, it wakes and falls";
  EXPECT_EQ(crateLog.changes(), (std::vector<std::string>{"begin:Ground", "end:Ground"}));
}

TEST_F(ContactReportTest, TheRecordNamesTheOtherSideAndPointsItsNormalsAtTheReceiver) {
  SceneObject& floor = ground();
  ReportLog& floorLog = log(floor);
  // Starts 0.1 above the ground, so the first contact comes from a short fall within the ten
  // steps.
  SceneObject& crate = box("Crate", glm::vec3(0, 0.6f, 0));
  Rigidbody& crateBody = body(crate);
  ReportLog& crateLog = log(crate);
  steps(10);

  ASSERT_EQ(crateLog.begins.size(), 1u);
  const Contact& onCrate = crateLog.begins.front();
  EXPECT_EQ(onCrate.collider.get(), floor.getComponent<BoxCollider>());
  EXPECT_EQ(onCrate.thisCollider.get(), crate.getComponent<BoxCollider>());
  // This handle is the other side's body. The ground has none, so it is null and bodyObject()
  // gives the collider's own object instead.
  EXPECT_EQ(onCrate.rigidbody.get(), nullptr);
  EXPECT_EQ(onCrate.bodyObject(), &floor);
  ASSERT_FALSE(onCrate.points.empty());
  // Normals point at the receiver: up for the crate here, down for the floor in the matching check
  // below.
  EXPECT_GT(onCrate.points.front().normal.y, 0.9f);

  ASSERT_EQ(floorLog.begins.size(), 1u);
  const Contact& onFloor = floorLog.begins.front();
  EXPECT_EQ(onFloor.rigidbody.get(), &crateBody);
  EXPECT_EQ(onFloor.rigidbodyObject(), &crate);
  ASSERT_FALSE(onFloor.points.empty());
  EXPECT_LT(onFloor.points.front().normal.y, -0.9f);
}

TEST_F(ContactReportTest, AKinematicBodyMovedIntoAStaticColliderIsReportedOnBothSides) {
  SceneObject& wall = box("Wall", glm::vec3(0, 0, 0));
  ReportLog& wallLog = log(wall);
  SceneObject& mover = box("Mover", glm::vec3(5, 0, 0));
  body(mover, true);
  ReportLog& moverLog = log(mover);
  steps(2);
  EXPECT_TRUE(moverLog.reports.empty());

  // Unit boxes touch when their centres are 1 apart; at 0.8 they overlap by 0.2.
  mover.transform().setPosition(glm::vec3(0.8f, 0, 0));
  steps(3);
  mover.transform().setPosition(glm::vec3(5, 0, 0));
  steps(2);
  EXPECT_EQ(moverLog.changes(), (std::vector<std::string>{"begin:Wall", "end:Wall"}));
  EXPECT_EQ(wallLog.changes(), (std::vector<std::string>{"begin:Mover", "end:Mover"}));
  EXPECT_EQ(mover.transform().position(), glm::vec3(5, 0, 0));  // kinematic: the transform leads
}

TEST_F(ContactReportTest, TwoStaticCollidersReportNothing) {
  // The boxes overlap by half, but neither has a Rigidbody, and without one on either side there
  // is nothing to report.
  ReportLog& a = log(box("A", glm::vec3(0, 0, 0)));
  ReportLog& b = log(box("B", glm::vec3(0.5f, 0, 0)));
  steps(3);
  EXPECT_TRUE(a.reports.empty());
  EXPECT_TRUE(b.reports.empty());
}

TEST_F(ContactReportTest, ReportsReachTheBodyObjectOfAChildColliderAndDisabledBehaviours) {
  ground();
  SceneObject& root = engine.createObject("Root");
  root.transform().setPosition(glm::vec3(0, 2, 0));
  body(root);
  ReportLog& rootLog = log(root);
  // Disabling the behaviour must not cut off its contact reports.
  rootLog.setEnabled(false);
  // The root has a body but no collider; its only shape is on this child, placed at the root's own
  // position. One contact therefore has to reach both logs.
  SceneObject& part = box("Part", glm::vec3(0, 2, 0), glm::vec3(1), false, &root.transform());
  ReportLog& partLog = log(part);

  EXPECT_EQ(part.getComponent<BoxCollider>()->attachedRigidbody(), root.getComponent<Rigidbody>());
  steps(60);
  EXPECT_EQ(rootLog.changes(), (std::vector<std::string>{"begin:Ground"}));
  EXPECT_EQ(partLog.changes(), (std::vector<std::string>{"begin:Ground"}));
  EXPECT_NEAR(root.transform().position().y, 0.5f, 0.05f);
}

TEST_F(ContactReportTest, DisablingAColliderEndsItsContactsAtOnce) {
  SceneObject& floor = ground();
  ReportLog& floorLog = log(floor);
  SceneObject& crate = box("Crate", glm::vec3(0, 0.5f, 0));
  body(crate, true);
  steps(2);
  ASSERT_EQ(floorLog.changes(), (std::vector<std::string>{"begin:Crate"}));

  // The end is reported inside this call: the check that follows runs without a step in between.
  crate.getComponent<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(floorLog.changes(), (std::vector<std::string>{"begin:Crate", "end:Crate"}));
  steps(2);
  // The steps after it must not report the same end a second time.
  EXPECT_EQ(floorLog.changes().size(), 2u);

  crate.getComponent<BoxCollider>()->setEnabled(true);
  steps(1);
  EXPECT_EQ(floorLog.changes(), (std::vector<std::string>{"begin:Crate", "end:Crate", "begin:Crate"}));
}

TEST_F(ContactReportTest, ADestroyedColliderEndsItsContactWithoutDangling) {
  SceneObject& floor = ground();
  ReportLog& floorLog = log(floor);
  SceneObject& crate = box("Crate", glm::vec3(0, 0.5f, 0));
  body(crate);
  steps(2);
  ASSERT_EQ(floorLog.changes(), (std::vector<std::string>{"begin:Crate"}));

  engine.destroy(crate);
  engine.step();  // the sweep at the end of this frame takes the crate away
  // The end still carries the crate's name and not "?", so it is reported while the crate can
  // still be reached.
  EXPECT_EQ(floorLog.changes(), (std::vector<std::string>{"begin:Crate", "end:Crate"}));
  steps(3);
  EXPECT_EQ(floorLog.changes().size(), 2u);
  EXPECT_EQ(world().overlapSphere(glm::vec3(0, 0.05f, 0), 0.1f).size(), 1u);  // only the ground
}

TEST_F(ContactReportTest, DestroyingOnlyTheColliderComponentEndsTheContactForBothObjects) {
  SceneObject& floor = ground();
  ReportLog& floorLog = log(floor);
  SceneObject& crate = box("Crate", glm::vec3(0, 0.5f, 0));
  body(crate, true);
  ReportLog& crateLog = log(crate);
  steps(2);

  // Only the shape goes. The crate keeps its body and its log, so it hears of the end as well as
  // the floor.
  engine.destroy(*crate.getComponent<BoxCollider>());
  engine.step();
  EXPECT_EQ(floorLog.changes(), (std::vector<std::string>{"begin:Crate", "end:Crate"}));
  EXPECT_EQ(crateLog.changes(), (std::vector<std::string>{"begin:Ground", "end:Ground"}));
  steps(3);
  EXPECT_EQ(crateLog.changes().size(), 2u);
}

// Destroys the other object from inside its contact report.
class Crusher : public Behaviour {
 public:
  void onContactBegin(const Contact& c) override {
    // The object behind the handle may already be gone, so it is tested before use.
    if (SceneObject* other = c.sceneObject.get()) engine().destroy(*other);
  }
};

TEST_F(ContactReportTest, AnObjectDestroyedFromAReportIsEndedOnceAndNeverReportedAgain) {
  SceneObject& floor = ground();
  floor.addComponent<Crusher>();
  ReportLog& floorLog = log(floor);
  // Crates 2 apart do not touch each other but all rest on the floor from the start, so objects
  // are destroyed while other contacts of the same scene are still being reported.
  for (int i = 0; i < 3; ++i) {
    SceneObject& crate = box("Crate" + std::to_string(i), glm::vec3(i * 2.0f, 0.5f, 0));
    body(crate);
  }
  steps(5);
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Crate" + std::to_string(i);
    EXPECT_EQ(floorLog.count("begin:" + name), 1) << name;
    // Destruction from inside a report still gives each begin exactly one end, with the name
    // readable.
    EXPECT_EQ(floorLog.count("end:" + name), 1) << name;
  }
  EXPECT_EQ(engine.find("Crate0"), nullptr);
}

TEST_F(ContactReportTest, CopiesMadeByInstantiateCollideOnTheirOwn) {
  ground();
  SceneObject& crate = box("Crate", glm::vec3(0, 3, 0));
  body(crate);
  ReportLog& original = log(crate);
  // Taken before the first step, so the copied log starts empty. The quaternion is the identity,
  // since glm puts w first.
  SceneObject& copy = engine.instantiate(crate, glm::vec3(5, 3, 0), glm::quat(1, 0, 0, 0));
  steps(80);
  EXPECT_NEAR(copy.transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(copy.transform().position().x, 5.0f, 0.01f);
  EXPECT_EQ(copy.getComponent<ReportLog>()->changes(), (std::vector<std::string>{"begin:Ground"}));
  EXPECT_EQ(original.changes(), (std::vector<std::string>{"begin:Ground"}));
  // Overlap queries list colliders by creation order, so a copy needs a number of its own.
  EXPECT_NE(copy.getComponent<BoxCollider>()->creationOrder(), crate.getComponent<BoxCollider>()->creationOrder());
}

}  // namespace
