/*
 * Checks the order in which openStorePage tries its two addresses and what it reports. A replaced
 * launcher records each address and decides whether it opens, so no real browser or store is
 * started.
 */
#include "ads/StorePage.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/system/System.h"

namespace {

// What the system can open decides which address of the store page is used.
TEST(StorePage, StoreAppOrElseTheSamePagesWebAddress) {
  const std::string app = "market://details?id=com.trukko.game";
  const std::string web = "https://play.google.com/store/apps/details?id=com.trukko.game";
  struct Case {
    const char* what;
    bool appOpens, webOpens;
    bool opened;
    std::vector<std::string> tried;
    std::string logged;
  };
  const Case cases[] = {
      {"a phone with the store app", true, true, true, {app}, "system: open URL " + app},
      {"a computer", false, true, true, {app, web}, "system: open URL " + web},
      {"nothing opens", false, false, false, {app, web}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case keeps the log and lastOpenedURL of one case out of the next.
    plat::World world;
    world.log.setEcho(false);
    auto& system = world.service<plat::System>();
    std::vector<std::string> tried;
    system.launcher = [&](const std::string& url) {
      tried.push_back(url);
      bool opens = url == app ? c.appOpens : c.webOpens;
      // An empty string means the address opened; any other text is the reason it failed.
      return opens ? std::string() : std::string("no handler");
    };
    EXPECT_EQ(openStorePage("com.trukko.game"), c.opened);
    EXPECT_EQ(tried, c.tried);
    if (!c.logged.empty()) {
      EXPECT_TRUE(world.log.contains(c.logged));
    }
    // Trying stops at the first success, so the last address tried is the one opened. After a
    // total failure nothing is recorded.
    EXPECT_EQ(system.lastOpenedURL, c.opened ? tried.back() : "");
  }
}

}  // namespace
