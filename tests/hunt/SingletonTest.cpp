/*
 * Checks which component the Kelvo singleton bases hand out when there are duplicates, scene
 * changes, a destroyed holder or no holder yet. The fixture owns an engine with two small scenes,
 * and the test classes add no behaviour, so the results come from the base templates. Components
 * are made first and a frame is stepped before duplicates are judged. The persistent bases remove
 * a duplicate with its object, while the scene base leaves it standing.
 */
#include <gtest/gtest.h>

#include "hunt/Singleton.h"
#include "hunt/SingletonInternal.h"
#include "hunt/SingletonPro.h"
#include "hunt/SingletonScene.h"
#include "hunt/SingletonScenePro.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {

class Keeper : public Kelvo::Singleton<Keeper> {};
class Board : public Kelvo::SingletonScene<Board> {};
class KeeperPro : public Kelvo::SingletonPro<KeeperPro> {};
class BoardPro : public Kelvo::SingletonScenePro<BoardPro> {};
class Hidden : public Kelvo::SingletonInternal<Hidden> {
 public:
  // Reads what the inherited holder has at that moment, so the check itself neither searches for
  // an object nor makes one.
  static Hidden* registered() { return instance.get(); }
};
class Passenger : public gm::Behaviour {};

class SingletonTest : public ::testing::Test {
 protected:
  // Both scenes have a Board but only A has a Keeper, so a Keeper named "keeperA" seen in B must
  // have come through the load.
  SingletonTest() {
    engine.scenes().registerScene("hunt", "A", [](gm::Scene& s) {
      s.createObject("boardA").addComponent<Board>();
      s.createObject("keeperA").addComponent<Keeper>();
    });
    engine.scenes().registerScene("hunt", "B", [](gm::Scene& s) { s.createObject("boardB").addComponent<Board>(); });
    engine.scenes().setGame("hunt");
  }
  int objectsNamed(const std::string& name) const {
    int n = 0;
    // Destroyed objects are skipped, so one that is still listed after its removal does not count.
    for (const auto& o : engine.objects()) n += (!o->isDestroyed() && o->name() == name) ? 1 : 0;
    return n;
  }
  gm::Engine engine;
};

TEST_F(SingletonTest, PersistentDuplicateRemovesItsWholeObject) {
  Keeper& first = engine.createObject("first").addComponent<Keeper>();
  gm::SceneObject& second = engine.createObject("second");
  // A neighbour component on the duplicate's object: it goes too, since the object itself is
  // removed.
  second.addComponent<Passenger>();
  second.addComponent<Keeper>();
  engine.step();
  EXPECT_EQ(engine.find("second"), nullptr);
  EXPECT_EQ(&Keeper::Instance(), &first);
  EXPECT_TRUE(first.sceneObject().keptAcrossSceneLoads());
}

TEST_F(SingletonTest, PersistentFamiliesKeepSeparateInstances) {
  KeeperPro& pro = engine.createObject("pro").addComponent<KeeperPro>();
  engine.createObject("pro2").addComponent<KeeperPro>();
  engine.step();
  EXPECT_EQ(&KeeperPro::Instance(), &pro);
  EXPECT_EQ(engine.find("pro2"), nullptr);
}

TEST_F(SingletonTest, SceneDuplicatesBothStayAndTheFirstIsRegistered) {
  Board& first = engine.createObject("one").addComponent<Board>();
  engine.createObject("two").addComponent<Board>();
  BoardPro& firstPro = engine.createObject("pro1").addComponent<BoardPro>();
  engine.createObject("pro2").addComponent<BoardPro>();
  Hidden& firstHidden = engine.createObject("h1").addComponent<Hidden>();
  engine.createObject("h2").addComponent<Hidden>();
  engine.step();
  EXPECT_NE(engine.find("two"), nullptr);
  EXPECT_EQ(&Board::Instance(), &first);
  EXPECT_EQ(&BoardPro::Instance(), &firstPro);
  EXPECT_EQ(Hidden::registered(), &firstHidden);
}

TEST_F(SingletonTest, SceneSingletonReRegistersAfterASceneChange) {
  EXPECT_TRUE(engine.scenes().loadNow("A"));
  engine.step();
  EXPECT_EQ(Board::Instance().name(), "boardA");
  engine.scenes().loadScene("B");
  // The load asked for above has taken effect after this step; before it the Board of scene A may
  // still answer.
  engine.step();
  EXPECT_EQ(Board::Instance().name(), "boardB");
  EXPECT_EQ(objectsNamed("Board"), 0);  // found, not created
  // The persistent one of scene A survived the load.
  EXPECT_EQ(Keeper::Instance().name(), "keeperA");
}

TEST_F(SingletonTest, InstanceCreatesAnObjectNamedAfterTheClass) {
  Keeper& made = Keeper::Instance();
  EXPECT_EQ(made.name(), "Keeper");
  EXPECT_EQ(made.sceneObject().getComponents<Keeper>().size(), 1u);
  EXPECT_EQ(&Keeper::Instance(), &made);
  EXPECT_EQ(objectsNamed("Keeper"), 1);
  engine.runFrames(2);
  EXPECT_EQ(objectsNamed("Keeper"), 1);  // the one made is registered, never a duplicate
}

TEST_F(SingletonTest, InstanceAskedDuringASceneBuildRegistersTheObjectItMakes) {
  // The builder adds nothing itself, so the one Keeper comes from Instance() running while the
  // scene is still being built.
  engine.scenes().registerScene("hunt", "C", [](gm::Scene&) { (void)Keeper::Instance(); });
  EXPECT_TRUE(engine.scenes().loadNow("C"));
  engine.step();
  EXPECT_EQ(objectsNamed("Keeper"), 1);
  EXPECT_TRUE(Keeper::Instance().sceneObject().keptAcrossSceneLoads());
}

TEST_F(SingletonTest, InstanceFindsTheSurvivorOnceTheRegisteredOneIsDestroyed) {
  Board& first = engine.createObject("one").addComponent<Board>();
  gm::SceneObject& inactive = engine.createObject("inactive");
  // Made before "two", so a lookup in creation order that accepted inactive objects would return
  // this one.
  inactive.setActive(false);
  inactive.addComponent<Board>();
  Board& second = engine.createObject("two").addComponent<Board>();
  engine.destroy(first.sceneObject());
  engine.step();
  EXPECT_EQ(&Board::Instance(), &second);
}

}  // namespace
