// The trukko binary draws without a display: a headless run takes screenshots of the size
// asked for, and a run with a window but no display says to use --headless.
#include <sys/wait.h>

#include <cstdlib>

#include "tests/platform/render_fixture.h"

namespace render_test {
namespace {

// Runs trukko on the demo scene of tests/fixtures/render (on 960 x 640: 64 pixels a unit, the
// world origin at pixel (480, 320)).
struct TrukkoBinary : ::testing::Test {
  TempDir dir;
  TrukkoBinary() { dir.write("shot.txt", "wait 0.1\nscreenshot " + shotPath() + "\n"); }
  std::string shotPath() const { return (dir.path / "shot.png").string(); }
  // Runs trukko with `env` before it and `args` after it; returns its exit status.
  int run(const std::string& env, const std::string& args) {
    std::string cmd = env + " " + TRUKKO_BINARY + " --assets " + TRUKKO_SOURCE_DIR +
                      "/tests/fixtures/render --data-dir " + (dir.path / "data").string() +
                      " --scene RenderDemo " + args + " >" + (dir.path / "out.txt").string() +
                      " 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string output() const {
    std::ifstream in(dir.path / "out.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

bool stripe(plat::Color c) {
  return near(c, {1, 0.82f, 0.25f}, 0.05f) || near(c, {0.24f, 0.35f, 0.5f}, 0.05f);
}

TEST_F(TrukkoBinary, AHeadlessScreenshotIsAPngOfTheAskedSizeWithoutAnyVideoDriver) {
  // A video driver that does not exist: the headless host must not need one.
  std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=none SDL_AUDIODRIVER=none";
  ASSERT_EQ(run(env, "--headless --size 320x180 --script " + (dir.path / "shot.txt").string()), 0)
      << output();
  plat::Picture shot = plat::loadPng(shotPath());
  ASSERT_EQ(shot.width, 320);
  ASSERT_EQ(shot.height, 180);
  EXPECT_TRUE(near(shot.at(10, 90), kBlack));  // a bar: 320 x 180 is wider than 3:2
  EXPECT_FALSE(near(shot.at(40, 90), kBlack));
}

TEST_F(TrukkoBinary, TheDefaultPictureIs960By640AndShowsTheSceneAsDrawn) {
  ASSERT_EQ(run("SDL_AUDIODRIVER=dummy", "--headless --script " + (dir.path / "shot.txt").string()),
            0)
      << output();
  plat::Picture shot = plat::loadPng(shotPath());
  ASSERT_EQ(shot.width, 960);
  ASSERT_EQ(shot.height, 640);
  // The stripes at y = 2 show only inside the mask (x from 1 to 5), those at y = 1 only
  // outside it.
  EXPECT_TRUE(stripe(shot.at(560, 192)));
  EXPECT_FALSE(stripe(shot.at(520, 192)));
  EXPECT_TRUE(stripe(shot.at(520, 256)));
  EXPECT_FALSE(stripe(shot.at(600, 256)));
  // The canvas corner sprite, 840 x 440 reference pixels from the centre, at half scale.
  EXPECT_TRUE(near(shot.at(870, 80), {0.96f, 0.64f, 0.38f}, 0.05f));
}

TEST_F(TrukkoBinary, WithoutADisplayTheWindowedGameExplainsAndFails) {
  // Asked for X11, and left to choose (SDL then falls back to a driver that shows nothing).
  for (const char* env :
       {"env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy",
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy"}) {
    EXPECT_EQ(run(env, "--frames 1"), 1) << env;
    EXPECT_NE(output().find("trukko: no display available; run with --headless"), std::string::npos)
        << output();
  }
}

}  // namespace
}  // namespace render_test
