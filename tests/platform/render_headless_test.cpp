// The trukko binary draws without a display: a headless run takes screenshots of the size
// asked for, and a run with a window but no display says to use --headless.
#include <sys/wait.h>

#include <cstdlib>

#include "tests/platform/render_fixture.h"

namespace render_test {
namespace {

struct Binary : ::testing::Test {
  TempDir dir;
  Binary() {
    dir.write("assets/scenes/TestRender.json",
              R"({"objects": [
                  {"name": "Main Camera", "position": [0, 0, -10],
                   "components": [{"type": "Camera", "size": 5, "background": "#0000ff"}]},
                  {"name": "box", "components": [
                    {"type": "Sprite", "image": "red", "size": [2, 2]}]}]})");
    dir.write("assets/images/red.svg", solidSvg("#ff0000"));
    dir.write("shot.txt", "wait 0.1\nscreenshot " + (dir.path / "shot.png").string() + "\n");
  }
  // Runs trukko with `env` before it and `args` after it; returns its exit status.
  int run(const std::string& env, const std::string& args) {
    std::string cmd = env + " " + TRUKKO_BINARY + " --assets " + (dir.path / "assets").string() +
                      " --data-dir " + (dir.path / "data").string() + " --scene TestRender " +
                      args + " >" + (dir.path / "out.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string output() const {
    std::ifstream in(dir.path / "out.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(Binary, AHeadlessScreenshotIsAPngOfTheAskedSizeWithoutAnyVideoDriver) {
  // A video driver that does not exist: the headless host must not need one.
  std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=none SDL_AUDIODRIVER=none";
  ASSERT_EQ(run(env, "--headless --size 320x180 --script " + (dir.path / "shot.txt").string()), 0)
      << output();
  plat::Picture shot = plat::loadPng((dir.path / "shot.png").string());
  ASSERT_EQ(shot.width, 320);
  ASSERT_EQ(shot.height, 180);
  EXPECT_TRUE(near(shot.at(160, 90), kRed));   // the sprite in the middle
  EXPECT_TRUE(near(shot.at(60, 90), kBlue));   // the camera's background
  EXPECT_TRUE(near(shot.at(10, 90), kBlack));  // a bar: 320 x 180 is wider than 3:2
}

TEST_F(Binary, TheDefaultHeadlessPictureIs960By640) {
  ASSERT_EQ(run("SDL_AUDIODRIVER=dummy", "--headless --script " + (dir.path / "shot.txt").string()),
            0)
      << output();
  plat::Picture shot = plat::loadPng((dir.path / "shot.png").string());
  EXPECT_EQ(shot.width, 960);
  EXPECT_EQ(shot.height, 640);
}

TEST_F(Binary, WithoutADisplayTheWindowedGameExplainsAndFails) {
  EXPECT_EQ(run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy",
                "--frames 1"),
            1);
  EXPECT_NE(output().find("trukko: no display available; run with --headless"), std::string::npos)
      << output();
}

}  // namespace
}  // namespace render_test
