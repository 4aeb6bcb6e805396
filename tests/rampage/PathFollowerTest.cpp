/*
 * Drives a Way_Points follower along a small PathWay in a real engine and checks which nodes it
 * steers to, how far it moves in a frame, when it plays its running clip and how its start calls
 * change its state. The fixture builds the path first and the follower second, because the
 * follower's first target is taken from the node list that the path fills on its first frame.
 * Steering is observed from outside, by stepping the engine and reading the follower's current
 * target after each step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "rampage/PathWay.h"
#include "rampage/Way_Points.h"

namespace {

// A square path of four nodes 10 units apart and one follower on it.
class PathFollowerTest : public ::testing::Test {
 protected:
  // Builds the nodes as children of the path object, from Node0 at (0, 0, 10) round to Node3 at
  // the origin. The node list is still empty on return; a frame has to run before path.nodes can
  // be read.
  PathWay& makePath(bool circular) {
    gm::SceneObject& pathObject = engine.createObject("Path");
    const glm::vec3 corners[] = {{0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
      engine.createObject("Node" + std::to_string(i), &pathObject.transform()).transform().setPosition(corners[i]);
    }
    return pathObject.addComponent<PathWay>([&](PathWay& p) { p.isCircular = circular; });
  }
  // Needs a path from makePath and runs a frame itself, so nodes[0] exists when the follower is
  // set up. Tests may call it repeatedly with different names to put several followers on one
  // path.
  Way_Points& makeFollower(PathWay& path, const std::string& name = "Runner") {
    gm::SceneObject& runner = engine.createObject(name);
    engine.runFrames(1);  // the path collects its nodes on its first frame
    return runner.addComponent<Way_Points>([&](Way_Points& w) {
      w.path = path;
      w.objectToMoveTowards = path.nodes[0];
      w.speed = 20.0f;
      w.turnSpeed = 50.0f;
    });
  }
  // The names of the nodes the follower steers to, in order, without repeats.
  std::vector<std::string> targetsOver(Way_Points& follower, int frames) {
    // Samples once after each step, so a target that changed twice within one frame would show
    // only its later value. A missing target is recorded as an empty name. Only neighbouring
    // repeats are dropped, so a second lap shows up as Node0 again.
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      engine.step();
      const std::string target = follower.objectToMoveTowards ? follower.objectToMoveTowards->name() : "";
      if (seen.empty() || seen.back() != target) seen.push_back(target);
    }
    return seen;
  }

  gm::Engine engine{gm::EngineConfig{}};
};

TEST_F(PathFollowerTest, PathNodesAreTheActiveChildrenDepthFirstWithoutThePathItself) {
  PathWay& path = makePath(false);
  // Both changes come before the first frame, when the path collects its nodes. Nested hangs under
  // Node1 and so is listed before Node3, while the inactive Node2 drops out.
  engine.createObject("Nested", &engine.find("Node1")->transform());
  engine.find("Node2")->setActive(false);
  engine.runFrames(1);
  std::vector<std::string> names;
  for (const auto& node : path.nodes) names.push_back(node->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Node0", "Node1", "Nested", "Node3"}));
}

TEST_F(PathFollowerTest, CircularPathGoesBackToTheFirstNodeAndNeverTargetsTheLast) {
  Way_Points& follower = makeFollower(makePath(true));
  const std::vector<std::string> targets = targetsOver(follower, 600);
  ASSERT_GE(targets.size(), 7u);
  // The order is compared for the first seven targets, a little over two laps, while the count
  // below searches all 600 frames for Node3.
  EXPECT_EQ(std::vector<std::string>(targets.begin(), targets.begin() + 7),
            (std::vector<std::string>{"Node0", "Node1", "Node2", "Node0", "Node1", "Node2", "Node0"}));
  EXPECT_EQ(std::count(targets.begin(), targets.end(), "Node3"), 0);
}

TEST_F(PathFollowerTest, OpenPathStopsSteeringOnwardAtItsLastNode) {
  Way_Points& follower = makeFollower(makePath(false));
  // The whole list is compared, so a return to Node0 at any time in the 600 frames would fail
  // here.
  EXPECT_EQ(targetsOver(follower, 600), (std::vector<std::string>{"Node0", "Node1", "Node2", "Node3"}));
  EXPECT_EQ(follower.currentNodeIndex, 3);
}

TEST_F(PathFollowerTest, MovesAtMostOneUnitAFrame) {
  Way_Points& follower = makeFollower(makePath(false));
  // Raised from the fixture's 20 so that the limit, not the speed, decides the step. The check is
  // for a distance near 1, so a step that falls short fails as well.
  follower.speed = 1000.0f;
  const glm::vec3 before = follower.transform().position();
  engine.step();
  EXPECT_NEAR(glm::distance(before, follower.transform().position()), 1.0f, 1e-4f);
}

TEST_F(PathFollowerTest, PlaysTheRunningClipOfItsNameOnlyWhileEnabled) {
  PathWay& path = makePath(false);
  // The two followers differ only in the case of their names, which shows that the match is
  // case-sensitive.
  Way_Points& lion = makeFollower(path, "LION");
  Way_Points& lowerCase = makeFollower(path, "lion");
  for (Way_Points* w : {&lion, &lowerCase}) {
    w->sceneObject().addComponent<gm::Animation>([](gm::Animation& a) {
      a.addClip(gm::AnimationClip("run", 1.0f, gm::WrapMode::Loop));
      // With automatic play off, a running clip can only have been started by the follower.
      a.playAutomatically = false;
    });
  }
  engine.runFrames(2);
  EXPECT_TRUE(lion.getComponent<gm::Animation>()->isPlaying("run"));
  EXPECT_FALSE(lowerCase.getComponent<gm::Animation>()->isPlaying("run"));

  // The clip is stopped by hand before disabling, so five quiet frames prove that a disabled
  // follower neither restarts it nor moves.
  lion.getComponent<gm::Animation>()->stop();
  lion.setEnabled(false);
  const glm::vec3 held = lion.transform().position();
  engine.runFrames(5);
  EXPECT_FALSE(lion.getComponent<gm::Animation>()->isPlaying("run"));
  EXPECT_EQ(lion.transform().position(), held);
}

TEST_F(PathFollowerTest, StartHoldsAndACustomStartNodeResumesFromThatNode) {
  PathWay& path = makePath(false);
  Way_Points& follower = makeFollower(path);
  gm::LogCapture log;
  // Called directly, with no frame in between, so the checks see the state start() itself leaves:
  // holding, with Node0 as the current node.
  follower.start();
  EXPECT_TRUE(log.contains("TrainWayPointFollow starts"));
  EXPECT_FALSE(follower.isFollowing());
  EXPECT_EQ(follower.currentNode()->name(), "Node0");

  // Choosing a node sets the index to its place in the path, 2 for Node2, and also releases the
  // hold left by start().
  follower.setCustomStartNode(*engine.find("Node2"));
  EXPECT_TRUE(log.contains("setting new path with custom node"));
  EXPECT_TRUE(log.contains("---->customNodeIndex:2"));
  EXPECT_TRUE(follower.isFollowing());
  EXPECT_EQ(follower.currentNodeIndex, 2);

  // Setting a path undoes both effects: the index returns from 2 to 0 and the follower holds
  // again.
  follower.setNewPath(path);
  EXPECT_TRUE(log.contains("setting New Path forRunner"));
  EXPECT_FALSE(follower.isFollowing());
  EXPECT_EQ(follower.currentNodeIndex, 0);
}

}  // namespace
