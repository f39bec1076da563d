// Opening URLs: handed over verbatim, never through a shell; recorded only when headless.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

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

// The real path: SDL runs the desktop's opener with the URL as its one argument. A stand-in
// opener on PATH writes down what it received; a shell would have run the substitutions.
TEST_F(OpenURL, SystemOpenerReceivesOneUntouchedArgument) {
  fs::path dir = fs::temp_directory_path() / ("trukko-url-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path out = dir / "received";
  {
    std::ofstream opener(dir / "xdg-open");
    opener << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << (dir / "partial").string()
           << "\"\nmv \"" << (dir / "partial").string() << "\" \"" << out.string() << "\"\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  fs::path oldCwd = fs::current_path();
  fs::current_path(dir);  // a shell would have made PWNED here

  EXPECT_TRUE(system.openURL(kNastyURL));
  for (int i = 0; i < 500 && !fs::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

  fs::current_path(oldCwd);
  setenv("PATH", oldPath.c_str(), 1);
  std::ifstream in(out);
  std::string received((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(received, "1|" + kNastyURL);
  EXPECT_FALSE(fs::exists(dir / "PWNED"));
  EXPECT_FALSE(fs::exists(dir / "x"));
  fs::remove_all(dir);
}

}  // namespace
