/*
 * Checks small components that let a scene attach calls or a drawing order to an object without
 * code of its own. Each is set up by a lambda passed to addComponent, then driven by stepping the
 * engine or by switching the object or component on and off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hunt/OnEnableOnDisable.h"
#include "hunt/OnEvent.h"
#include "hunt/setsortingorder.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace {

class DesignerHooksTest : public ::testing::Test {
 protected:
  std::vector<std::string> calls;  // outlives the engine, whose teardown still calls back
  gm::Engine engine;
};

TEST_F(DesignerHooksTest, OnEventRunsItsCallsAtTheirMoments) {
  gm::SceneObject& o = engine.createObject("hooks");
  // The lambda fills the hooks before the component is first enabled; calls added after
  // addComponent returned could miss that first "enable".
  o.addComponent<Kelvo::OnEvent>([this](Kelvo::OnEvent& e) {
    e.start.add([this] { calls.push_back("start"); });
    e.onEnable.add([this] { calls.push_back("enable"); });
    e.onDisable.add([this] { calls.push_back("disable"); });
  });
  engine.step();
  o.setActive(false);
  o.setActive(true);
  engine.step();
  // Start comes once, after the first enable, and is not repeated when the object is switched on
  // again.
  EXPECT_EQ(calls, (std::vector<std::string>{"enable", "start", "disable", "enable"}));
}

TEST_F(DesignerHooksTest, OnEnableOnDisableFollowsTheEnabledFlag) {
  Kelvo::OnEnableOnDisable& hooks =
      engine.createObject("hooks").addComponent<Kelvo::OnEnableOnDisable>([this](Kelvo::OnEnableOnDisable& h) {
        h.onEnable.add([this] { calls.push_back("enable"); });
        h.onDisable.add([this] { calls.push_back("disable"); });
      });
  engine.step();
  hooks.setEnabled(false);
  // No step is run after the flag changes, so the disable call has to come from setEnabled itself.
  EXPECT_EQ(calls, (std::vector<std::string>{"enable", "disable"}));
}

TEST_F(DesignerHooksTest, SortingOrderReachesTheMeshOnTheFirstFrame) {
  gm::SceneObject& o = engine.createObject("mesh");
  gm::MeshRenderer& mesh = o.addComponent<gm::MeshRenderer>();
  o.addComponent<Kelvo::setsortingorder>([](Kelvo::setsortingorder& s) { s.sortingOrder = 7; });
  // Adding the component changes nothing yet; the order is copied to the mesh during the first
  // step.
  EXPECT_EQ(mesh.sortingOrder, 0);
  engine.step();
  EXPECT_EQ(mesh.sortingOrder, 7);
}

TEST_F(DesignerHooksTest, SortingOrderWithoutAMeshIsReported) {
  gm::LogCapture log;
  engine.createObject("bare").addComponent<Kelvo::setsortingorder>();
  engine.step();
  EXPECT_TRUE(log.containsError("no MeshRenderer"));
}

}  // namespace
