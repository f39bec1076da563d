// Network reachability from the routing table, and the small machine switches.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/system/Reachability.h"
#include "platform/system/System.h"

namespace {

// Put before the rows of each case, so the parser must also pass over the column titles without
// taking them for a route.
const char* kTitles =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

struct RouteCase {
  const char* name;
  std::string rows;
  std::set<std::string> expected;
};

TEST(Reachability, DefaultRoutesFromTheRoutingTable) {
  // A row counts when its destination is all zeros and its flags have the up bit, 1. Flags 0003
  // (up, with a gateway) count and 0002 (gateway only) does not; wg0 with 0001 shows that no
  // gateway is needed. A row that cannot be parsed is skipped without losing those after it.
  const RouteCase cases[] = {
      {"default via wlan0",
       "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
       "wlan0\t0001A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\t0\t0\t0\n",
       {"wlan0"}},
      {"only a local network",
       "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
       {}},
      {"default route that is down",
       "eth0\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n",
       {}},
      {"two defaults and a broken row",
       "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
       "garbage\n"
       "wg0\t00000000\t00000000\t0001\t0\t0\t50\t00000000\t0\t0\t0\n",
       {"eth0", "wg0"}},
      {"empty table", "", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plat::defaultRouteInterfaces(kTitles + c.rows), c.expected) << c.name;
  // Not even a title line, as when there is no table to read.
  EXPECT_TRUE(plat::defaultRouteInterfaces("").empty());
}

// Asks the machine the test runs on, so only the loopback's absence can be expected, not which
// interfaces are up.
TEST(Reachability, LoopbackIsNeverCounted) {
  EXPECT_EQ(plat::upInterfaces().count("lo"), 0u);
}

TEST(System, OfflineIsNeverReachableAndSwitchesReachTheirModels) {
  plat::World w;
  auto& system = w.service<plat::System>();
  // The switch wins over whatever routes the machine has, so the result does not depend on its
  // network.
  system.offline = true;
  EXPECT_FALSE(system.networkReachable());

  // Each setting is read back from another service of the same world, which shows that System
  // passes it on.
  system.setCursorVisible(false);
  EXPECT_FALSE(w.service<plat::Input>().cursorVisible);
  system.setOrientation(plat::Orientation::Portrait);
  EXPECT_EQ(w.service<plat::Screen>().orientation, plat::Orientation::Portrait);
  // Checked before quitting too, so that the request seen afterwards must come from `quit()`.
  EXPECT_FALSE(w.quitRequested());
  system.quit();
  EXPECT_TRUE(w.quitRequested());
}

}  // namespace
