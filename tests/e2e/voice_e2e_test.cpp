// A child who cannot read is told what to do: the lines are said where they fit, once at a
// time, and again when nothing has been done for a while. Played through the input only.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/RunGame.h"

namespace {

TEST(Voice, EachPlaceSaysWhatToDo) {
  struct Case {
    const char* script;
    const char* args;
  } cases[] = {
      {"voice_title_play.script", ""},
      {"voice_paint_idle.script", "--scene Paint"},
      {"voice_decor_opens.script", "--scene Decor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto dir = testing_support::freshDataDir(c.script);
    std::ofstream(dir + "/prefs.json") << R"({"Privacy": {"int": 1}})";
    auto run = testing_support::runGame(c.script, dir, c.args);
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  }
}

}  // namespace
