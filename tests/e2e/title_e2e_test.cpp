// The title menu driven through its input only, as a child and a parent would.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/RunGame.h"

namespace {

using testing_support::freshDataDir;
using testing_support::runGame;

void confirmPrivacy(const std::string& dir) {
  std::ofstream(dir + "/prefs.json") << R"({"Privacy": {"int": 1}})";
}

TEST(TitleMenu, FirstLaunchShowsTheNoticeUntilConfirmed) {
  auto dir = freshDataDir("first");
  auto run = runGame("title_first_launch.script", dir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The confirmation is stored: the next launch goes straight to the menu.
  auto again = runGame("title_second_launch.script", dir);
  EXPECT_EQ(again.exitCode, 0) << again.output;
}

TEST(TitleMenu, ExitDialogOpensOnceAndClosesWithNo) {
  auto dir = freshDataDir("exit");
  confirmPrivacy(dir);
  auto run = runGame("title_exit_dialog.script", dir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(TitleMenu, PrivacyInformationPanelHoldsTheMenu) {
  auto dir = freshDataDir("privacy");
  confirmPrivacy(dir);
  auto run = runGame("title_privacy_info.script", dir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

std::string prefsText(const std::string& dir) {
  std::ifstream in(dir + "/prefs.json");
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(TitleMenu, DeclinedConsentIsStoredUntilTheNextVisit) {
  auto dir = freshDataDir("decline");
  auto run = runGame("title_consent.script", dir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(prefsText(dir).find("\"ConsentSet\": {\n    \"int\": 0"), std::string::npos);
}

TEST(TitleMenu, StartsWithConsentSetEveryVisit) {
  auto dir = freshDataDir("consent");
  std::ofstream(dir + "/prefs.json") << R"({"Privacy": {"int": 1}, "ConsentSet": {"int": 0}})";
  auto run = runGame("", dir, "--frames 3");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::string text = prefsText(dir);
  EXPECT_NE(text.find("\"ConsentSet\": {\n    \"int\": 1"), std::string::npos) << text;
}

}  // namespace
