// The title menu driven through its input only, as a child and a parent would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "tests/support/RunGame.h"

namespace {

using testing_support::freshDataDir;
using testing_support::runGame;

void confirmPrivacy(const std::string& dir) {
  std::ofstream(dir + "/prefs.json") << R"({"Privacy": {"int": 1}, "ConsentSet": {"int": 1}})";
}

TEST(TitleMenu, FirstLaunchShowsTheNoticeUntilConfirmed) {
  auto dir = freshDataDir("first");
  auto run = runGame("title_first_launch.script", dir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The confirmation is stored: the next launch goes straight to the menu.
  auto again = runGame("title_second_launch.script", dir);
  EXPECT_EQ(again.exitCode, 0) << again.output;
}

// When this run cannot keep its preferences (--no-storage, as the browser page passes without
// lasting storage, or a data folder that cannot be written), the notice says so, nothing is
// written, and the next launch shows the notice again.
TEST(TitleMenu, TheNoticeSaysWhenNothingIsKept) {
  struct Case {
    const char* name;
    const char* flags;
    bool blockFolder;  // the store's look at the folder is blocked by a folder of that name
  };
  for (const Case& c : {Case{"no-storage", "--no-storage", false}, Case{"unwritable", "", true}}) {
    SCOPED_TRACE(c.name);
    auto dir = freshDataDir(c.name);
    if (c.blockFolder) std::filesystem::create_directories(dir + "/prefs.json.probe/inside");
    for (int launch = 0; launch < 2; ++launch) {
      auto run = runGame("title_storage_note.script", dir, c.flags);
      EXPECT_EQ(run.exitCode, 0) << run.output;
      EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.json"));
    }
  }
}

TEST(TitleMenu, ExitDialogOpensOnceAndClosesWithNo) {
  auto dir = freshDataDir("exit");
  confirmPrivacy(dir);
  auto run = runGame("title_exit_dialog.script", dir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The menu behind the exit dialog is dimmed while it is open, and clear again once it closes.
TEST(TitleMenu, TheExitDialogDimsTheMenuBehindIt) {
  auto dir = freshDataDir("exit_shade");
  confirmPrivacy(dir);
  const std::string script = dir + "/shade.script";
  std::ofstream(script) << "wait 0.5\nkey back\nwait 1\ndump -\ntap @exitNo\nwait 1\ndump -\n";
  auto run = runGame("", dir, "--script '" + script + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<float> shade;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("{\"", 0) != 0) continue;
    const nlohmann::json dump = nlohmann::json::parse(line);
    for (const auto& o : dump["objects"])
      if (o["name"] == "exitShade") shade.push_back(o["sprite"]["color"][3].get<float>());
  }
  ASSERT_EQ(shade.size(), 2u);
  EXPECT_GT(shade[0], 0.4f) << "open";
  EXPECT_FLOAT_EQ(shade[1], 0) << "closed";
}

TEST(TitleMenu, PrivacyInformationPanelHoldsTheMenu) {
  auto dir = freshDataDir("privacy");
  confirmPrivacy(dir);
  auto run = runGame("title_privacy_info.script", dir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The notice opened from the information panel hides the banner; it shows again once the
// panel's ok makes the menu live.
TEST(TitleMenu, TheBannerShowsAgainAfterThePrivacyRoundTrip) {
  auto run = runGame("title_banner_after_privacy.script", freshDataDir("banner_round_trip"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Rate, privacy and the sound switch wait for the grown-ups' answer; the sound setting is
// stored under its own key and the rest of the stored preferences stay as they were.
TEST(TitleMenu, GrownUpsGateGuardsTheStoreThePrivacyAndTheSound) {
  auto dir = freshDataDir("gate");
  confirmPrivacy(dir);
  auto run = runGame("title_grown_ups_gate.script", dir);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  nlohmann::json dump = run.dump();
  EXPECT_EQ(dump["prefs"]["SoundOn"], 0);
  EXPECT_EQ(dump["prefs"]["Privacy"], 1);
  EXPECT_EQ(dump["prefs"]["ConsentSet"], 1);
}

// Focus out stops the game where it stands; focus in lets it go on from there.
TEST(TitleMenu, PausesWhileTheWindowIsNotLookedAt) {
  auto dir = freshDataDir("focus");
  confirmPrivacy(dir);
  auto run = runGame("title_focus_pause.script", dir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

std::string prefsText(const std::string& dir) {
  std::ifstream in(dir + "/prefs.json");
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The answer on the notice waits for its confirmation, then the ads start with it.
TEST(TitleMenu, AnswerIsKeptAndNoAdStartsBeforeTheNoticeIsConfirmed) {
  auto dir = freshDataDir("decline");
  auto run = runGame("title_consent.script", dir);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  nlohmann::json dump = run.dump();
  EXPECT_EQ(dump["prefs"]["ConsentSet"], 0);
  EXPECT_EQ(dump["state"]["MobAdsNetwork.lastRequest"]["extras"], nlohmann::json({{"npa", "1"}}));
}

// An untouched question is no consent: nothing is stored and the requests are non-personalised.
TEST(TitleMenu, UnansweredNoticeGivesNonPersonalisedAds) {
  auto dir = freshDataDir("unanswered");
  auto run = runGame("title_unanswered.script", dir);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  nlohmann::json dump = run.dump();
  EXPECT_FALSE(dump["prefs"].contains("ConsentSet")) << dump["prefs"];
  EXPECT_EQ(dump["state"]["MobAdsNetwork.lastRequest"]["extras"], nlohmann::json({{"npa", "1"}}));
}

// A visit to the title menu leaves the stored answer (or its absence) as it was.
TEST(TitleMenu, VisitsNeverOverwriteTheConsentAnswer) {
  for (const char* stored :
       {R"({"Privacy": {"int": 1}, "ConsentSet": {"int": 0}})",
        R"({"Privacy": {"int": 1}, "ConsentSet": {"int": 1}})", R"({"Privacy": {"int": 1}})"}) {
    SCOPED_TRACE(stored);
    auto dir = freshDataDir("consent");
    std::ofstream(dir + "/prefs.json") << stored;
    auto run = runGame("", dir, "--frames 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto before = nlohmann::json::parse(stored);
    auto after = nlohmann::json::parse(prefsText(dir), nullptr, false);
    EXPECT_EQ(after.value("ConsentSet", nlohmann::json()),
              before.value("ConsentSet", nlohmann::json()))
        << after;
  }
}

}  // namespace
