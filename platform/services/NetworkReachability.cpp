/*
 * Works out how the device is connected from the operating system's own interface list.
 * listNetworkInterfaces folds the per-address records of getifaddrs into one entry per interface
 * name, and reachabilityOf judges such a list without asking the system, so it works on any list
 * it is given.
 */
#include "platform/services/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <array>
#include <string_view>

namespace gm {
namespace {

// Matches by prefix because the system numbers its interfaces: "rmnet0" and "rmnet1" both count.
bool isCarrierInterface(std::string_view name) {
  constexpr std::array<std::string_view, 4> prefixes{"wwan", "rmnet", "ppp", "ccmni"};
  for (std::string_view prefix : prefixes) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

// The reference points into out, so it holds only until a later call adds an element and the
// vector moves its storage.
NetworkInterfaceInfo& entryFor(std::vector<NetworkInterfaceInfo>& out, const std::string& name) {
  for (NetworkInterfaceInfo& existing : out) {
    if (existing.name == name) return existing;
  }
  return out.emplace_back(NetworkInterfaceInfo{name});
}

}  // namespace

NetworkReachability reachabilityOf(const std::vector<NetworkInterfaceInfo>& interfaces) {
  NetworkReachability best = NetworkReachability::NotReachable;
  for (const NetworkInterfaceInfo& i : interfaces) {
    if (i.loopback || !i.up || !i.running || !i.hasAddress) continue;
    // A local-area interface settles the answer at once, while a carrier one is only remembered:
    // "rmnet0" followed by "wlan0", both usable, gives ViaLocalAreaNetwork.
    if (!isCarrierInterface(i.name)) return NetworkReachability::ViaLocalAreaNetwork;
    best = NetworkReachability::ViaCarrierData;
  }
  return best;
}

std::vector<NetworkInterfaceInfo> listNetworkInterfaces() {
  std::vector<NetworkInterfaceInfo> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  // One ifaddrs entry per address (and one without for the link), merged by name.
  for (const ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
    if (a->ifa_name == nullptr) continue;
    NetworkInterfaceInfo& entry = entryFor(out, a->ifa_name);
    entry.up = entry.up || (a->ifa_flags & IFF_UP) != 0;
    entry.running = entry.running || (a->ifa_flags & IFF_RUNNING) != 0;
    entry.loopback = entry.loopback || (a->ifa_flags & IFF_LOOPBACK) != 0;
    // ifa_addr may be null, so the family is read only after a test.
    const int family = a->ifa_addr != nullptr ? a->ifa_addr->sa_family : AF_UNSPEC;
    entry.hasAddress = entry.hasAddress || family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return out;
}

}  // namespace gm
