/*
 * Tests the text scripts that play a world frame by frame, and with them the JSON dump of a world
 * and the parsing of start options. Single lines go to the parser alone, which gives back a
 * command or a reason for refusing. Whole scripts go through a runner, which reads line by line
 * and calls back for the frames it needs. World, runner and held fingers live as long as one test,
 * so a second script in the same test goes on where the first stopped. Frames are a fixed sixtieth
 * of a second, so counts and clock readings can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/World.h"
#include "platform/host/Dump.h"
#include "platform/host/Loop.h"
#include "platform/host/Options.h"
#include "platform/host/Script.h"
#include "platform/input/Input.h"
#include "platform/render/Materials.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLabel.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/Screen.h"

namespace {

using Kind = plat::ScriptCommand::Kind;

struct GoodLine {
  const char* line;
  Kind kind;
};

class ScriptParse : public ::testing::TestWithParam<GoodLine> {};

// The result is asserted before it is read, because a refused line gives back nothing to look
// into; the parser's reason is printed instead.
TEST_P(ScriptParse, Accepts) {
  std::string err;
  auto c = plat::parseScriptLine(GetParam().line, err);
  ASSERT_TRUE(c) << err;
  EXPECT_EQ(c->kind, GetParam().kind);
}

// Blank lines and comments are accepted as commands that do nothing. A "finger N" prefix leaves
// the kind as it is without the prefix, and 1 and 5 are the ends of its range.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParse,
    ::testing::Values(
        GoodLine{"", Kind::Nothing}, GoodLine{"   # a comment", Kind::Nothing},
        GoodLine{"wait 1.5", Kind::Wait}, GoodLine{"frames 10", Kind::Frames},
        GoodLine{"down 1,-2", Kind::Down}, GoodLine{"move @hand", Kind::Move},
        GoodLine{"up", Kind::Up}, GoodLine{"tap @Play+0.5,-0.25", Kind::Tap},
        GoodLine{"finger 2 down 1,-2", Kind::Down}, GoodLine{"finger 5 move @hand", Kind::Move},
        GoodLine{"finger 1 up", Kind::Up}, GoodLine{"drag @part1 @part1a 0.5", Kind::Drag},
        GoodLine{"key back", Kind::KeyBack}, GoodLine{"focus out", Kind::Focus},
        GoodLine{"focus in", Kind::Focus}, GoodLine{"expect-log in the bound", Kind::ExpectLog},
        GoodLine{"expect-scene TruckSide", Kind::ExpectScene},
        GoodLine{"expect-state TruckSide.partCounter 4", Kind::ExpectState},
        GoodLine{"dump -", Kind::Dump}, GoodLine{"screenshot out.png", Kind::Screenshot}));

// The name ends at the plus sign and the offset brings its own sign, so "@Star_3+-1,2" is Star_3
// moved by (-1, 2). A point without a name leaves the object empty, which tells the two forms
// apart. Extra spaces before the text of expect-log are dropped.
TEST(ScriptParse, PointsAndTextsKeepTheirValues) {
  std::string err;
  auto c = plat::parseScriptLine("drag @Star_3+-1,2 4,5 0.25", err);
  ASSERT_TRUE(c) << err;
  EXPECT_EQ(c->a.object, "Star_3");
  EXPECT_EQ(c->a.value, (plat::Vec2{-1, 2}));
  EXPECT_TRUE(c->b.object.empty());
  EXPECT_EQ(c->b.value, (plat::Vec2{4, 5}));
  EXPECT_DOUBLE_EQ(c->seconds, 0.25);
  c = plat::parseScriptLine("expect-log  in the bound", err);
  EXPECT_EQ(c->text, "in the bound");
}

class ScriptReject : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptReject, SaysWhy) {
  std::string err;
  EXPECT_FALSE(plat::parseScriptLine(GetParam(), err));
  EXPECT_FALSE(err.empty());
}

// Besides unknown words, this covers missing values, values too many ("up now", "finger 2 up
// 1,1"), fractions where a whole number is due, and fingers 0 and 6, just outside the range. A tap
// takes no finger prefix.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptReject,
                         ::testing::Values("jump 1", "wait", "wait -1", "wait x", "frames 1.5",
                                           "down 1", "down 1,y", "tap @", "drag 1,1 2,2",
                                           "key home", "focus", "focus away", "expect-log",
                                           "up now", "dump", "finger 0 down 1,1", "finger 6 up",
                                           "finger 2.5 up", "finger 2", "finger 2 tap 1,1",
                                           "finger 2 down", "finger 2 up 1,1"));

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The line is a std::string rather than a char pointer because one case carries a NUL in its
// middle.
struct OutOfRange {
  const char* name;
  std::string line;
  std::string error;
};

class ScriptNumbers : public ::testing::TestWithParam<OutOfRange> {};

// Every number has a range and a strict form; a line outside them stops the script at its
// number rather than running 0 frames, one step or for ever.
TEST_P(ScriptNumbers, OutsideTheirRangeOrFormStopTheScriptAtTheLine) {
  plat::World w;
  w.log.setEcho(false);
  w.create("Main Camera")->add<plat::Camera>();
  int frames = 0;
  plat::ScriptRunner runner(
      w, [&] { ++frames, plat::runFrame(w, 1.0f / 60, 1.0f / 60); }, nullptr);
  // A good line goes first: the count of one frame then shows both that it ran and that the bad
  // line after it ran none.
  std::istringstream in("frames 1\n" + GetParam().line + "\n");
  std::string error;
  EXPECT_EQ(runner.run(in, error), 1);
  EXPECT_EQ(error, "line 2: " + GetParam().error);
  EXPECT_EQ(frames, 1);
}

// 9223372036854775808 is one more than a signed 64-bit number holds, and 1e39 is beyond the
// largest float, about 3.4e38. The lengths 12 and 21 count the NUL and the junk after it; without
// them the strings would end at the NUL and the case would test a good point. An offset that does
// not parse is taken as part of the name, hence the error about "a+0,1e39".
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptNumbers,
    ::testing::Values(
        OutOfRange{"FramesFarTooMany", "frames 1e300",
                   "frames needs a whole number from 0 to 10000000"},
        OutOfRange{"FramesBeyondALong", "frames 9223372036854775808",
                   "frames needs a whole number from 0 to 10000000"},
        OutOfRange{"WaitForEver", "wait 1e300", "wait needs seconds from 0 to 3600"},
        OutOfRange{"WaitInHex", "wait 0x10", "wait needs seconds from 0 to 3600"},
        OutOfRange{"WaitInfinite", "wait inf", "wait needs seconds from 0 to 3600"},
        OutOfRange{"WaitNegative", "wait -1", "wait needs seconds from 0 to 3600"},
        OutOfRange{"DragInOneStep", "drag 0,0 1,1 1e300", "drag needs seconds from 0 to 3600"},
        OutOfRange{"TapWithJunkAfterANul", std::string("tap 1,2\0junk", 12),
                   std::string("not a point: 1,2\0junk", 21) +
                       " (expected X,Y or @NAME or @NAME+DX,DY, each number from -100000 to "
                       "100000)"},
        OutOfRange{"TapBeyondAFloat", "tap 1e39,0",
                   "not a point: 1e39,0 (expected X,Y or @NAME or @NAME+DX,DY, each number from "
                   "-100000 to 100000)"},
        OutOfRange{"OffsetBeyondAFloat", "tap @a+0,1e39", "no active object \"a+0,1e39\""}),
    [](const auto& info) { return std::string(info.param.name); });

class ScriptRun : public ::testing::Test {
 protected:
  // The camera stands off the origin so that a conversion that forgets its position gives wrong
  // numbers. The dump tests rely on the order here: camera first, target second, their own objects
  // from index 2.
  ScriptRun()
      : runner(
            w, [this] { plat::runFrame(w, 1.0f / 60, 1.0f / 60); }, nullptr) {
    w.log.setEcho(false);
    auto* cam = w.create("Main Camera");
    cam->add<plat::Camera>()->size = 5;
    cam->localPosition = {2, 1, -10};
    w.create("target")->localPosition = {3, -2, 0};
  }
  // Gives 0 when the script ran through and 1 when a line stopped it, with the reason in error.
  // Line numbers start again at 1 with each call.
  int run(const std::string& text) {
    std::istringstream in(text);
    return runner.run(in, error);
  }
  // Declared before the runner, so it is built before and destroyed after the runner that works on
  // it.
  plat::World w;
  plat::ScriptRunner runner;
  std::string error;
};

// Empty lines count too, so the failing line is the third. Searching backwards from position 0 can
// only match at the start, which makes it a prefix test.
TEST_F(ScriptRun, FailingExpectationNamesTheLine) {
  w.log.write("hello");
  EXPECT_EQ(run("expect-log hello\n\nexpect-log goodbye\n"), 1);
  EXPECT_EQ(error.rfind("line 3:", 0), 0u) << error;
  EXPECT_EQ(run("frames 1\nbogus\n"), 1);
  EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
}

TEST_F(ScriptRun, WaitAdvancesGameTime) {
  EXPECT_EQ(run("wait 0.5\nframes 3\n"), 0) << error;
  // Half a second is 30 frames, and 3 more make 33.
  EXPECT_EQ(w.time.frameCount, 33);
}

// Away from the window the game clock stands still; a wait still lets the host's time pass.
TEST_F(ScriptRun, WaitWhileAwayLeavesTheGameClock) {
  EXPECT_EQ(run("wait 0.5\nfocus out\nwait 5\n"), 0) << error;
  EXPECT_NEAR(w.time.time, 0.5, 1e-6);
  EXPECT_EQ(run("focus in\nwait 0.5\n"), 0) << error;
  EXPECT_NEAR(w.time.time, 1.0 + 1.0 / 60, 1e-6);  // focus in runs one frame
}

// The offset is in world units: target at (3, -2) plus (1, 0) is (4, -2), which must survive the
// way to the screen and back. An unknown name gives no point.
TEST_F(ScriptRun, PointsGoThroughTheMainCamera) {
  std::string err;
  auto p = runner.toScreen({"target", {1, 0}}, err);
  ASSERT_TRUE(p) << err;
  plat::Vec3 back = plat::Camera::main()->screenToWorld(*p);
  EXPECT_NEAR(back.x, 4, 1e-4);
  EXPECT_NEAR(back.y, -2, 1e-4);
  EXPECT_FALSE(runner.toScreen({"ghost", {}}, err));
}

// On a canvas the offset is in reference pixels: 100 + 20 across and 50 up, halved to 60 and 25
// from the screen's centre (480, 320). Screen y runs downwards, so the 25 is subtracted. The
// camera's position plays no part.
TEST_F(ScriptRun, PointsOnACanvasAreWhereTheCanvasDrawsThem) {
  auto* canvas = w.create("canvas");
  canvas->add<plat::Canvas>();
  w.create("star", canvas)->localPosition = {100, 50, 0};
  std::string err;
  auto p = runner.toScreen({"star", {20, 0}}, err);  // 960 x 640: half a pixel per reference pixel
  ASSERT_TRUE(p) << err;
  EXPECT_NEAR(p->x, 480 + 60, 1e-3);
  EXPECT_NEAR(p->y, 320 - 25, 1e-3);
}

// More fingers are touches of their own; the script says when one is used out of turn.
TEST_F(ScriptRun, MoreFingersGoDownMoveAndLiftOneFrameEach) {
  ASSERT_EQ(run("down 0,0\nfinger 2 down 3,-2\nfinger 2 move 2,-2\n"), 0) << error;
  auto& in = w.service<plat::Input>();
  plat::Vec3 at = plat::Camera::main()->screenToWorld(in.pointerPosition());
  EXPECT_NEAR(at.x, 2, 1e-3);  // the resting first finger gave the pointer to the second
  ASSERT_EQ(run("finger 2 up\nup\n"), 0) << error;
  EXPECT_FALSE(in.pointerHeld());
  // Three frames from the first script and two from the second; the count is read before the
  // failing scripts below.
  EXPECT_EQ(w.time.frameCount, 5);
  EXPECT_EQ(run("finger 3 move 1,1\n"), 1);
  EXPECT_EQ(error, "line 1: finger 3 is not down");
  // The first of these two lines succeeds, so finger 3 is still down when the next script begins.
  EXPECT_EQ(run("finger 3 down 1,1\nfinger 3 down 1,1\n"), 1);
  EXPECT_EQ(error, "line 2: finger 3 is down already");
  EXPECT_EQ(run("focus out\nfocus in\nfinger 3 down 1,1\n"), 0) << error;  // let go
}

TEST_F(ScriptRun, DragMovesOncePerFrameAndStaysDown) {
  ASSERT_EQ(run("drag 0,0 1,0 0.5\n"), 0) << error;
  auto& in = w.service<plat::Input>();
  EXPECT_TRUE(in.pointerHeld());
  plat::Vec3 at = plat::Camera::main()->screenToWorld(in.pointerPosition());
  EXPECT_NEAR(at.x, 1, 1e-3);
  EXPECT_EQ(w.time.frameCount, 31);  // one frame down, thirty moves
}

TEST_F(ScriptRun, DumpShowsObjectsCameraAndLog) {
  w.log.write("a line");
  w.create("label")->add<plat::TextLabel>()->text = "Hello";
  auto j = plat::dumpWorld(w);
  // The size is asserted first because the checks below index into the list.
  ASSERT_EQ(j["objects"].size(), 3u);
  EXPECT_EQ(j["objects"][2]["text"], "Hello");
  EXPECT_EQ(j["objects"][1]["path"], "target");
  EXPECT_EQ(j["objects"][1]["position"], nlohmann::json({3.0, -2.0, 0.0}));
  EXPECT_EQ(j["camera"]["size"], 5.0);
  EXPECT_EQ(j["log"].back(), "a line");
  EXPECT_EQ(j["logDropped"], 0);
  EXPECT_TRUE(j.contains("state"));
  EXPECT_TRUE(j.contains("prefs"));
}

TEST_F(ScriptRun, DumpShowsEveryMaterialWithItsOffset) {
  w.create("belt")->add<plat::Sprite>()->material = "road";
  w.create("idle")->add<plat::Sprite>()->material = "sky";
  // Quarters and halves are exact in binary, so the floats can be compared with the JSON numbers
  // without a tolerance.
  w.service<plat::Materials>().setOffset("road", {0.25f, 0.5f});
  auto j = plat::dumpWorld(w);
  EXPECT_EQ(j["materials"]["road"], nlohmann::json({0.25, 0.5}));
  EXPECT_EQ(j["materials"]["sky"], nlohmann::json({0.0, 0.0}));  // named, never set
  EXPECT_EQ(j["objects"][2]["sprite"]["material"], "road");
}

// "--frames" and "--audio-out" stand here without their value, and "1e3" shows that a count is not
// read in exponent form.
TEST(Options, WrongFlagsAreRejected) {
  std::string err;
  for (auto args : std::vector<std::vector<std::string>>{{"--bogus"},
                                                         {"--frames"},
                                                         {"--frames", "-1"},
                                                         {"--fps", "0"},
                                                         {"--ad-fill", "1.5"},
                                                         {"--monkey", "-1"},
                                                         {"--monkey", "1e3"},
                                                         {"--audio-out"}}) {
    EXPECT_FALSE(plat::parseOptions(args, err)) << args[0];
  }
  auto o =
      plat::parseOptions({"--headless", "--frames", "5", "--seed", "7", "--scene", "Engine"}, err);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 5);
  EXPECT_EQ(*o->seed, 7u);
  EXPECT_EQ(o->scene, "Engine");
}

}  // namespace
