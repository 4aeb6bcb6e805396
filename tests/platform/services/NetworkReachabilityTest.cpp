/*
 * Tests how a list of network interfaces is reduced to one reachability answer, and how a fixed
 * answer overrides the live one. The classification takes plain data, so made-up interfaces can be
 * tried without touching the machine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/Application.h"
#include "platform/services/NetworkReachability.h"

namespace gm {
namespace {

NetworkInterfaceInfo connected(const char* name) { return {name, true, true, false, true}; }

TEST(NetworkReachabilityTest, ClassifiesTheInterfacesOfTheMachine) {
  // Each of these four fails for its own reason: loopback, no link, no address, or not up.
  // Together they must still count as not reachable.
  const NetworkInterfaceInfo loopback{"lo", true, true, true, true};
  const NetworkInterfaceInfo cableOut{"eth0", true, false, false, true};
  const NetworkInterfaceInfo noAddress{"wlan0", true, true, false, false};
  const NetworkInterfaceInfo down{"eth1", false, false, false, true};
  struct Case {
    std::vector<NetworkInterfaceInfo> interfaces;
    NetworkReachability expected;
  };
  // Carrier data is the answer only when no local network is connected: wwan0 is listed before
  // eth0, yet the local network wins.
  const Case cases[] = {
      {{}, NetworkReachability::NotReachable},
      {{loopback, cableOut, noAddress, down}, NetworkReachability::NotReachable},
      {{loopback, connected("wlan0")}, NetworkReachability::ViaLocalAreaNetwork},
      {{connected("rmnet_data0")}, NetworkReachability::ViaCarrierData},
      {{connected("wwan0"), connected("eth0")}, NetworkReachability::ViaLocalAreaNetwork},
  };
  for (const Case& c : cases) EXPECT_EQ(reachabilityOf(c.interfaces), c.expected) << c.interfaces.size();
}

TEST(NetworkReachabilityTest, AFixedAnswerWinsUntilCleared) {
  Application::setInternetReachability(NetworkReachability::ViaCarrierData);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ViaCarrierData);
  // Clearing returns to the live answer, so the expected value is worked out from this machine's
  // interfaces. It also keeps the fixed answer out of later tests.
  Application::setInternetReachability(std::nullopt);
  EXPECT_EQ(Application::internetReachability(), reachabilityOf(listNetworkInterfaces()));
}

}  // namespace
}  // namespace gm
