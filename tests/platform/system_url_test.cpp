// Opening URLs: handed over verbatim, never through a shell; recorded only when headless.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <nlohmann/json.hpp>
#include "platform/core/Type.h"
#include "platform/system/System.h"

namespace fs = std::filesystem;

namespace {

// Quotes, substitutions, separators and globs a shell would act on.
const std::string kNastyURL =
    "market://details?id=a&b=1;touch${IFS}PWNED `touch PWNED` $(touch PWNED) 'q' \"dq\" |* >x";

class OpenURL : public ::testing::Test {
 protected:
  OpenURL() { world.log.setEcho(false); }
  plat::World world;
  plat::System& system = world.service<plat::System>();
};

TEST_F(OpenURL, LauncherGetsTheURLVerbatim) {
  std::vector<std::string> handed;
  system.launcher = [&](const std::string& u) {
    handed.push_back(u);
    return std::string();
  };
  EXPECT_TRUE(system.openURL(kNastyURL));
  EXPECT_EQ(handed, std::vector<std::string>{kNastyURL});
  EXPECT_EQ(system.lastOpenedURL, kNastyURL);
  EXPECT_EQ(plat::stateRegistry().dump()["System.lastOpenedURL"], kNastyURL);
}

TEST_F(OpenURL, WhatCannotBeOpenedIsLoggedAndIgnored) {
  int launched = 0;
  system.launcher = [&](const std::string&) {
    ++launched;
    return std::string("no handler");
  };
  system.lastOpenedURL = "market://details?id=before";
  EXPECT_FALSE(system.openURL("market://details?id=x"));
  EXPECT_TRUE(world.log.contains("system: cannot open URL market://details?id=x (no handler)"));
  for (const char* bad : {"", "no scheme here", ":empty", "1http://x"}) {
    EXPECT_FALSE(system.openURL(bad)) << bad;
    EXPECT_TRUE(world.log.contains(std::string("system: cannot open URL \"") + bad + "\""));
  }
  EXPECT_EQ(launched, 1);
  EXPECT_EQ(system.lastOpenedURL, "market://details?id=before");
}

TEST_F(OpenURL, HeadlessRecordsWithoutLaunching) {
  int launched = 0;
  system.launcher = [&](const std::string&) {
    ++launched;
    return std::string();
  };
  system.launchBrowser = false;
  EXPECT_TRUE(system.openURL("market://details?id=com.example"));
  EXPECT_EQ(launched, 0);
  EXPECT_EQ(system.lastOpenedURL, "market://details?id=com.example");
  EXPECT_TRUE(world.log.contains("system: open URL market://details?id=com.example"));
}

// A stand-in desktop on PATH: an opener that writes down what it received, and a handler
// table (xdg-mime) that knows a handler for `handled` schemes only.
struct StandInDesktop {
  fs::path dir = fs::temp_directory_path() / ("trukko-url-" + std::to_string(getpid()));
  fs::path out = dir / "received";
  std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  fs::path oldCwd = fs::current_path();

  explicit StandInDesktop(const std::string& handled) {
    fs::create_directories(dir);
    {
      std::ofstream opener(dir / "xdg-open");
      opener << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << (dir / "partial").string()
             << "\"\nmv \"" << (dir / "partial").string() << "\" \"" << out.string() << "\"\n";
      std::ofstream table(dir / "xdg-mime");
      table << "#!/bin/sh\ncase \"$3\" in x-scheme-handler/" << handled
            << ") echo handler.desktop;; esac\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    fs::permissions(dir / "xdg-mime", fs::perms::owner_all);
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    fs::current_path(dir);  // a shell would have made PWNED here
  }
  ~StandInDesktop() {
    fs::current_path(oldCwd);
    setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(dir);
  }
  // What the opener received, waiting up to 10 s for it ("" when nothing came).
  std::string received(int waitMs = 10000) {
    for (int i = 0; i < waitMs / 20 && !fs::exists(out); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(out);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

// The real path: SDL runs the desktop's opener with the URL as its one argument; a shell
// would have run the substitutions.
TEST_F(OpenURL, SystemOpenerReceivesOneUntouchedArgument) {
  StandInDesktop desktop("market");
  EXPECT_TRUE(system.openURL(kNastyURL));
  EXPECT_EQ(desktop.received(), "1|" + kNastyURL);
  EXPECT_FALSE(fs::exists(desktop.dir / "PWNED"));
  EXPECT_FALSE(fs::exists(desktop.dir / "x"));
}

// A scheme the desktop has no handler for is not handed to the opener (which would drop it
// without a word); a web address always is.
TEST_F(OpenURL, SchemeWithoutAHandlerIsNotOpened) {
  StandInDesktop desktop("nothing");
  EXPECT_FALSE(system.openURL("market://details?id=com.trukko.game"));
  EXPECT_TRUE(world.log.contains(
      "system: cannot open URL market://details?id=com.trukko.game (no handler for market:)"));
  EXPECT_EQ(desktop.received(300), "");
  EXPECT_TRUE(system.openURL("https://play.google.com/store/apps/details?id=com.trukko.game"));
  EXPECT_EQ(desktop.received(), "1|https://play.google.com/store/apps/details?id=com.trukko.game");
  EXPECT_TRUE(world.log.contains(
      "system: open URL https://play.google.com/store/apps/details?id=com.trukko.game"));
}

}  // namespace
