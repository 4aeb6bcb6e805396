#pragma once

#include <string>
#include <vector>

namespace gm {

// How the device can reach the internet, if at all.
enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// One network interface as the operating system lists it.
struct NetworkInterfaceInfo {
  std::string name;  // "wlan0", "eth0", "wwan0", "lo"
  bool up = false;
  bool running = false;  // carrier present
  bool loopback = false;
  bool hasAddress = false;  // an IPv4 or IPv6 address
};

// Reachable when an interface other than loopback is up, running and has an
// address; mobile-broadband interfaces ("wwan", "rmnet", "ppp", "ccmni") count
// as carrier data, unless a local-area one is also there.
NetworkReachability reachabilityOf(const std::vector<NetworkInterfaceInfo>& interfaces);

// The interfaces of this machine now; empty when they cannot be listed.
std::vector<NetworkInterfaceInfo> listNetworkInterfaces();

}  // namespace gm
