/*
 * Drives tweens that are described by lists of named settings and checks their timing, end values
 * and completion calls. A tween takes its length from a time or from a speed and the distance to
 * cover, and most expected numbers here follow from that division. Tests advance either whole
 * frames through the game loop or the tween service directly, when a step must not be a multiple
 * of 0.02 s. Completions arrive by name at a receiver component, which notes the object it sits
 * on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/HashTween.h"
#include "platform/core/TypeBuilder.h"
#include "tests/platform/anim_fixture.h"

using plat::HashTween;
using plat::Vec3;

// Receives completion messages by name.
class AnimHashReceiver : public plat::Component {
  PLAT_COMPONENT(AnimHashReceiver)
 public:
  void done() {
    // The object's name shows which receiver was called when the target is not the tweened object.
    calls.push_back(object().name);
    ++total;
  }
  std::vector<std::string> calls;
  // Static, so it can still be read after a receiver has been destroyed. It is never reset, so
  // tests compare it with an earlier reading.
  static inline int total = 0;
};
// Registers the method under the text that the "oncomplete" settings use to find it.
PLAT_DEFINE_TYPE(AnimHashReceiver, t.op("done", &AnimHashReceiver::done))

namespace {

using HashTweenTest = AnimFixture;

TEST_F(HashTweenTest, LoopRotateTurns720DegreesIn16SecondsAndRestarts) {
  // From 0 to -1080 the rotation drops one turn and covers -720 degrees, and 720 / 45 = 16 s.
  plat::Tween& t = HashTween::rotateTo(
      o, {{"z", -1080.f}, {"speed", 45.f}, {"easetype", "linear"}, {"looptype", "loop"}});
  run(8);
  EXPECT_NEAR(t.duration(), 16, 1e-4f);
  EXPECT_NEAR(o->rotation().z, -360, 0.01f);
  // 15.98 s in total: 15.98 * 45 = 719.1 degrees, one frame short of the end.
  run(7.98);
  EXPECT_NEAR(o->rotation().z, -719.1f, 0.01f);
  run(0.04);  // 16.02 s: the second pass has begun from 0
  EXPECT_NEAR(o->rotation().z, -0.9f, 0.01f);
  run(100);
  // After several more passes it is still the one tween, restarted rather than added again.
  EXPECT_EQ(tw.countOn(o), 1);
}

TEST_F(HashTweenTest, LongRotationRunsAbout732SecondsAndEndsAt120Degrees) {
  auto* receiver = o->add<AnimHashReceiver>();
  o->localRotation = {0, 0, 5};
  // The distance from 5 to -15000 is -15005, less one turn -14645, and 14645 / 20 = 732.25 s. The
  // end at 5 - 14645 = -14640 is the same angle as 120.
  plat::Tween& t = HashTween::rotateTo(o, {{"z", -15000.f},
                                           {"speed", 20.f},
                                           {"easetype", "linear"},
                                           {"looptype", "none"},
                                           {"oncomplete", "done"}});
  run(1);
  EXPECT_NEAR(t.duration(), 732.25f, 1e-2f);
  EXPECT_NEAR(o->rotation().z, -15, 1e-3f);  // clockwise at 20 degrees per second
  // 732 s in total, a quarter of a second before the end, so the completion must not have come
  // yet.
  run(731);
  EXPECT_TRUE(receiver->calls.empty());
  run(0.5);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"o"});
  EXPECT_NEAR(o->rotation().z, 120, 1e-3f);
}

TEST_F(HashTweenTest, ButtonSwingTakesTwoNinthsOfASecondEachWay) {
  o->localRotation = {0, 0, 5};
  plat::Tween& t = HashTween::rotateTo(
      o, {{"z", -5.f}, {"speed", 45.f}, {"easetype", "linear"}, {"looptype", "pingPong"}});
  const float way = 10.f / 45;
  // A very short first step starts the tween, so that its duration has been worked out from the
  // speed.
  tw.advance(0.001f);
  EXPECT_NEAR(t.duration(), 0.2222f, 1e-4f);
  // Completes the first way exactly. The next step runs the whole way back to 5, and the half way
  // after it ends in the middle, at 0.
  tw.advance(way - 0.001f);
  EXPECT_NEAR(o->rotation().z, -5, 1e-3f);
  tw.advance(way);
  EXPECT_NEAR(o->rotation().z, 5, 1e-3f);
  tw.advance(way / 2);
  EXPECT_NEAR(o->rotation().z, 0, 1e-3f);
}

TEST_F(HashTweenTest, ArrowPulseScalesXOnlyInAFifthOfASecond) {
  o->localScale = {1, 1.5f, 1};
  // The distance is 0.02, and at 0.1 a second that takes 0.2 s each way. After 0.4 s x is back at
  // 1, and the axes not named never change.
  plat::Tween& t = HashTween::scaleTo(
      o, {{"x", 0.98f}, {"speed", 0.1f}, {"easetype", "linear"}, {"looptype", "pingPong"}});
  run(0.1);
  EXPECT_NEAR(t.duration(), 0.2f, 1e-4f);
  EXPECT_NEAR(o->localScale.x, 0.99f, 1e-4f);
  run(0.1);
  EXPECT_NEAR(o->localScale.x, 0.98f, 1e-4f);
  run(0.2);
  EXPECT_NEAR(o->localScale.x, 1, 1e-4f);
  EXPECT_EQ(o->localScale.y, 1.5f);
  EXPECT_EQ(o->localScale.z, 1);
}

// The start is brought into 0 to 360 first. If the target then lies more than half a turn away,
// the way is shortened by one turn, and only one: 10 to 350 is 340 - 360 = -20, but 0 to -1080
// still turns -720. Exactly 180 stays as it is.
TEST_F(HashTweenTest, AngleRuleMovesTheTargetByOneTurnAtMost) {
  struct Case {
    float start, target, turned;
  };
  const Case cases[] = {
      {0, -1080, -720}, {5, -15000, -14645}, {5, -5, -10}, {350, 10, 20}, {10, 350, -20},
      {0, 180, 180},    {0, 540, 180},       {-90, 0, 90}, {720, 30, 30},
  };
  for (const Case& c : cases) {
    plat::Object* r = world.create("r");
    r->localRotation = {0, 0, c.start};
    // fmod keeps the sign of its input, so a turn is added and the remainder taken again: -90
    // becomes 270.
    float start = std::fmod(std::fmod(c.start, 360.0f) + 360, 360.0f);
    // At 1 degree a second the duration in seconds equals the degrees turned, which makes the
    // length of the way readable. The half-way angle below then shows its direction.
    plat::Tween& t =
        HashTween::rotateTo(r, {{"z", c.target}, {"speed", 1.f}, {"easetype", "linear"}});
    tw.advance(0);
    EXPECT_NEAR(t.duration(), std::fabs(c.turned), 1e-2f) << c.start << " -> " << c.target;
    tw.advance(t.duration() / 2);
    EXPECT_NEAR(r->localRotation.z, start + c.turned / 2, 1e-2f) << c.start << " -> " << c.target;
  }
}

TEST_F(HashTweenTest, MoveToOneAxisKeepsTheOthersAndCallsTheGivenTarget) {
  plat::Object* controller = world.create("Sel");
  auto* receiver = controller->add<AnimHashReceiver>();
  o->localPosition = {1, 2, 3};
  HashTween::moveTo(o, {{"y", 7.f},
                        {"time", 0.5f},
                        {"easetype", "easeOutElastic"},
                        {"oncomplete", "done"},
                        {"oncompletetarget", controller}});
  run(0.2);
  // The tween writes only y, so a change to x made while it runs must survive to the end.
  o->localPosition.x = 4;  // moved across by someone else meanwhile
  run(0.3);
  EXPECT_EQ(o->localPosition, Vec3(4, 7, 3));
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"Sel"});
  // The empty log shows that the settings were understood and the named operation was found.
  EXPECT_TRUE(world.log.lines().empty());
}

TEST_F(HashTweenTest, DefaultsAreOneSecondOutExpoWorldSpace) {
  plat::Object* parent = world.create("parent");
  parent->localPosition = {10, 0, 0};
  // The object keeps its local position of 0 when it is attached, so it starts at world x 10 and
  // has 2 units to go.
  o->setParent(parent, false);
  plat::Object* local = world.create("local", parent);
  HashTween::moveTo(o, {{"position", Vec3(12, 0, 0)}});
  HashTween::moveTo(local, {{"x", 2.f}, {"islocal", true}});
  run(0.5);
  // OutExpo at 0.5 is 0.96875, so the expected x is 10 + 2 * 0.96875 = 11.9375.
  float e = plat::applyEase(plat::Ease::OutExpo, 0.5f);
  EXPECT_NEAR(o->position().x, 10 + 2 * e, 1e-4f);
  run(0.5);
  EXPECT_EQ(o->position(), Vec3(12, 0, 0));
  EXPECT_EQ(local->localPosition, Vec3(2, 0, 0));
  EXPECT_EQ(tw.count(), 0);
}

TEST_F(HashTweenTest, DelayLeavesTheObjectUntouched) {
  o->localPosition = {1, 1, 0};
  HashTween::moveTo(o, {{"x", 5.f}, {"time", 1.f}, {"delay", 2.f}, {"easetype", "linear"}});
  run(2);
  EXPECT_EQ(o->localPosition, Vec3(1, 1, 0));
  // 2.5 s in total: half of the 1 s move, so x is 1 + 4 * 0.5 = 3.
  run(0.5);
  EXPECT_NEAR(o->localPosition.x, 3, 1e-4f);
}

TEST_F(HashTweenTest, LoopingTweensNeverCallTheirCompletion) {
  auto* receiver = o->add<AnimHashReceiver>();
  HashTween::moveTo(o, {{"y", 1.f}, {"time", 0.1f}, {"looptype", "loop"}, {"oncomplete", "done"}});
  HashTween::scaleTo(
      o, {{"x", 2.f}, {"time", 0.1f}, {"looptype", "ping-pong"}, {"oncomplete", "done"}});
  // Ten passes of 0.1 s, so a completion sent at the end of a pass would have shown up.
  run(1);
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_EQ(tw.countOn(o), 2);
}

TEST_F(HashTweenTest, UnknownSettingsAreLoggedAndFallBackToDefaults) {
  HashTween::moveTo(o, {{"x", 1.f}, {"easeType", "wobbly"}, {"loopType", "sometimes"}});
  EXPECT_TRUE(world.log.contains("o: unknown easetype \"wobbly\""));
  EXPECT_TRUE(world.log.contains("o: unknown looptype \"sometimes\""));
  // The defaults are a single pass of 1 s, so the object still arrives and stays there.
  run(1);
  EXPECT_EQ(o->localPosition.x, 1);
}

TEST_F(HashTweenTest, ACompletionTargetDestroyedMeanwhileIsNotCalled) {
  plat::Object* controller = world.create("gone");
  controller->add<AnimHashReceiver>();
  HashTween::moveTo(
      o, {{"x", 1.f}, {"time", 0.5f}, {"oncomplete", "done"}, {"oncompletetarget", controller}});
  run(0.2);
  // The receiver is about to be destroyed along with its own list of calls, so the static count is
  // the only witness.
  int before = AnimHashReceiver::total;
  controller->destroy();
  run(1);
  EXPECT_EQ(AnimHashReceiver::total, before);
  EXPECT_EQ(o->localPosition.x, 1);
  // The tween itself runs to its end and is removed. Only the call to the lost target is dropped.
  EXPECT_EQ(tw.count(), 0);
}

TEST(TweenArgs, ReadsEachTypeAndIgnoresCaseOfNames) {
  plat::World world;
  plat::Object* o = world.create("o");
  // Whole numbers and doubles go in here and both come out of number() as floats.
  plat::TweenArgs a{{"X", 5},          {"Time", 0.5},           {"easeType", "linear"},
                    {"isLocal", true}, {"onCompleteTarget", o}, {"position", Vec3(1, 2, 3)}};
  EXPECT_EQ(a.number("x"), 5.0f);
  EXPECT_EQ(a.number("time"), 0.5f);
  EXPECT_EQ(a.text("easetype"), "linear");
  EXPECT_EQ(a.flag("islocal"), true);
  EXPECT_EQ(a.object("oncompletetarget"), o);
  EXPECT_EQ(a.vector("position"), Vec3(1, 2, 3));
  EXPECT_FALSE(a.number("easetype").has_value());  // a text, not a number
  EXPECT_FALSE(a.has("speed"));
  // Setting a name in another case replaces the old value instead of adding a second entry beside
  // it.
  a.set("x", 6.f);
  EXPECT_EQ(a.number("X"), 6.0f);
}

}  // namespace
