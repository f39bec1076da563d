// The title set (tools/web/title_set.py), the assets the browser's first package holds, is
// everything the title menu shows, plays or loads: the title's scene and templates find every
// file they name in it, and the title's scripts (the notice, the consent, the privacy
// information, the grown-ups' gate, the sound switch, the exit dialog) play through with it
// alone and miss nothing but the sounds that may come late: the title tune, which starts when
// its file arrives, and the SoundManager's clips, which only the stations play.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/lint/SceneLint.h"
#include "tests/support/RunGame.h"

namespace fs = std::filesystem;

namespace {

using testing_support::freshDataDir;
using testing_support::runGame;

const fs::path kSource = TRUKKO_SOURCE_DIR;

// The sounds the title names and the title set leaves to the second package (the audio device
// gives their clips the files when they arrive).
const std::set<std::string> kMayComeLate = {
    "sounds/music/title_loop", "sounds/chassis/crane",   "sounds/chassis/spark",
    "sounds/chassis/whistle",  "sounds/effects/place1",  "sounds/effects/place2",
    "sounds/effects/place3",   "sounds/effects/place4",  "sounds/voice/awesome",
    "sounds/voice/fantastic",  "sounds/voice/great_job", "sounds/voice/lets_get_creative",
    "sounds/voice/super",      "sounds/voice/well_done", "sounds/voice/you_did_it"};

// Whether `line` says a sound that may come late is missing (a lint line or a log line).
bool aLateSound(const std::string& line) {
  for (const std::string& sound : kMayComeLate)
    if (line.find("no sound \"" + sound + "\"") != std::string::npos ||
        line.find("audio: no sound " + sound + " ") != std::string::npos)
      return true;
  return false;
}

std::vector<std::string> withoutLateSounds(std::vector<std::string> lines) {
  std::erase_if(lines, aLateSound);
  return lines;
}

// The title set copied into a folder of its own, once for the whole suite.
const std::string& titleAssets() {
  static const std::string dir = [] {
    std::string out = freshDataDir("title_set") + "/assets";
    std::string command = "python3 '" + (kSource / "tools/web/title_set.py").string() + "' '" +
                          (kSource / "assets").string() + "' --copy '" + out + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
  }();
  return dir;
}

// The log lines of a file the game looked for and did not find.
std::vector<std::string> missed(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const std::string& line : log)
    for (const char* miss : {"image not found", "audio: no sound", "not made", "font not found"})
      if (line.find(miss) != std::string::npos && !aLateSound(line)) out.push_back(line);
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (auto& l : lines) s += l + "\n";
  return s;
}

TEST(TitleSet, OnlyTheTitleTuneAndTheStationsSoundsAreLeftToComeLate) {
  std::string command = "python3 '" + (kSource / "tools/web/title_set.py").string() + "' '" +
                        (kSource / "assets").string() + "' --late";
  FILE* out = popen(command.c_str(), "r");
  ASSERT_TRUE(out);
  std::set<std::string> late;
  char line[512];
  while (std::fgets(line, sizeof line, out)) {
    std::string file = line;
    file.erase(file.find_last_not_of("\n") + 1);
    EXPECT_FALSE(fs::exists(fs::path(titleAssets()) / file)) << file;
    late.insert(file.substr(0, file.rfind('.')));
  }
  EXPECT_EQ(pclose(out), 0) << command;
  EXPECT_EQ(late, kMayComeLate);
}

TEST(TitleSet, TheTitlesSceneAndTemplatesFindEveryFileTheyName) {
  std::vector<fs::path> files = {fs::path(titleAssets()) / "scenes/Main.json"};
  for (auto& e : fs::directory_iterator(fs::path(titleAssets()) / "templates"))
    files.push_back(e.path());
  for (const fs::path& file : files) {
    plat::World w;
    w.assetDir = titleAssets();
    w.log.setEcho(false);
    EXPECT_EQ(joined(withoutLateSounds(plat::lintSceneFile(w, file.string()))), "") << file;
  }
}

TEST(TitleSet, TheTitlePlaysThroughWithTheTitleSetAlone) {
  struct Case {
    const char* script;
    bool confirmed;  // the notice was confirmed on an earlier run
  };
  for (const Case& c : {Case{"title_set_tour", false}, Case{"title_consent", false},
                        Case{"title_unanswered", false}, Case{"title_banner_after_privacy", false},
                        Case{"title_privacy_info", true}, Case{"title_exit_dialog", true},
                        Case{"title_focus_pause", true}}) {
    SCOPED_TRACE(c.script);
    auto dir = freshDataDir(std::string("title_set_") + c.script);
    if (c.confirmed)
      std::ofstream(dir + "/prefs.json") << R"({"Privacy": {"int": 1}, "ConsentSet": {"int": 1}})";
    auto run = runGame(std::string(c.script) + ".script", dir, "--assets '" + titleAssets() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(joined(missed(run.log)), "");
  }
}

}  // namespace
