/*
 * Runs the attention effects frame by frame in a test world and checks the positions, angles,
 * scales and colours they produce. A test adds an effect to a fresh object and runs one frame to
 * start it, then samples a value over many frames with range or reads it after a set time. The
 * tolerances are needed because motion advances in whole frames, so a turning point may fall
 * between two of them.
 */
#include "effects/BlinkEffect.h"
#include "effects/Eye.h"
#include "effects/SlideEffect.h"
#include "effects/TweenEffects.h"
#include "platform/anim/Tweens.h"
#include "platform/render/Sprite.h"
#include "tests/support/GameFixture.h"

namespace {

class EffectsTest : public testing_support::GameFixture {
 protected:
  plat::Object* thing(plat::Vec3 at = {1, 2, 3}) {
    auto* o = w.create("thing");
    o->localPosition = at;
    return o;
  }
  void expectNear(plat::Vec3 a, plat::Vec3 b, float tol = 2e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
  }
};

// The lowest and highest value `read` takes over `secs` seconds of frames.
template <class F>
std::pair<float, float> range(testing_support::GameFixture& f, double secs, F read) {
  // The value before the first frame counts too, so both ends are set even when secs is too short
  // for one frame. For 0.55 s the loop runs 33 frames.
  float lo = read(), hi = lo;
  for (int i = 0; i < static_cast<int>(secs * 60); ++i) {
    f.frame();
    lo = std::min(lo, read()), hi = std::max(hi, read());
  }
  return {lo, hi};
}

TEST_F(EffectsTest, ArrowsBobBetweenWhereTheyStoodAndTheirTarget) {
  auto* down = thing();
  down->add<DownArrowEffect>();
  auto* left = w.create("left");
  left->localPosition = {-1, 0, 0};
  left->add<LeftArrowEffect>();
  frame();
  auto [dyLo, dyHi] = range(*this, 0.55, [&] { return down->position().y; });
  // Frames fall beside the turning points: allow one frame's step.
  EXPECT_NEAR(dyLo, 1.8f, 0.02f);
  EXPECT_NEAR(down->position().z, 0, 0.1f);  // the first pass ends at depth 0 (it stood at 3)
  auto [lxLo, lxHi] = range(*this, 2, [&] { return left->position().x; });
  EXPECT_NEAR(lxLo, -1, 0.02f);
  EXPECT_NEAR(lxHi, -0.8f, 0.02f);
  EXPECT_NEAR(dyHi, 2, 0.02f);
}

TEST_F(EffectsTest, ButtonSwingsBetweenPlusAndMinusFiveDegrees) {
  auto* b = thing();
  b->add<ButtonEffect>();
  frame();
  EXPECT_NEAR(b->localRotation.z, 5, 0.8f);  // the first step tilts it
  // From 5 to -5 and back is 20 degrees, about 0.44 s at 45 degrees per second, so one second
  // holds more than two full swings.
  auto [lo, hi] = range(*this, 1, [&] { return b->localRotation.z; });
  EXPECT_NEAR(lo, -5, 0.8f);  // 45 degrees per second: 0.75 a frame
  EXPECT_NEAR(hi, 5, 0.8f);
}

TEST_F(EffectsTest, ScalesPulseAndBreathe) {
  auto* pulse = thing();
  pulse->add<ScaleBtnEffect>();
  auto* breathe = w.create("breathe");
  breathe->add<ArrowEffect>();
  frame();
  seconds(0.2);  // 0.02 of scale at 0.1 per second
  EXPECT_NEAR(breathe->localScale.x, 0.98f, 2e-3f);
  EXPECT_NEAR(breathe->localScale.y, 1, 1e-6f);
  seconds(0.3);
  EXPECT_NEAR(pulse->localScale.x, 1.1f, 2e-3f);
  EXPECT_NEAR(pulse->localScale.y, 1.1f, 2e-3f);
  EXPECT_NEAR(pulse->localScale.z, 1, 1e-6f);
}

TEST_F(EffectsTest, LoopRotateSpinsClockwiseWithoutEnd) {
  auto* spin = thing();
  spin->add<LoopRotate>();
  frame();
  seconds(8);
  // The angle is not folded back into one turn: eight seconds at 45 degrees per second read as
  // -360, not 0.
  EXPECT_NEAR(spin->localRotation.z, -360, 1);
  seconds(200);
  EXPECT_GT(plat::tweens().countOn(spin), 0);
}

TEST_F(EffectsTest, BlinkGoesOffAtOnceThenOnAndOffAgain) {
  auto* o = thing();
  auto* s = o->add<plat::Sprite>();
  auto* blink = o->add<BlinkEffect>();
  frame();
  EXPECT_EQ(s->color.a, 0);
  EXPECT_GE(blink->time, 0);
  EXPECT_LE(blink->time, 1);
  int changes = 0;
  float last = s->color.a;
  for (int i = 0; i < 600; ++i) {
    frame();
    if (s->color.a != last) ++changes, last = s->color.a;
  }
  EXPECT_GE(changes, 10);  // ten seconds of waits of at most one second each
}

TEST_F(EffectsTest, EyeLeansTowardsTheFingerWithinATenth) {
  auto* lens = thing({0, 0, 0});
  lens->add<Eye>();
  frame();
  move({3, 0, 0});
  expectNear(lens->localPosition, {0.1f, 0, 0});
  // Measured from its rest at 0, a finger at 0.1 would still pull the lens; expecting 0 means the
  // lean is taken from where the lens stands now.
  move({0.1f, 0, 0});  // the finger on the lens: no lean
  expectNear(lens->localPosition, {0, 0, 0});
}

TEST_F(EffectsTest, SlideTurnsOnceAndRemovesItself) {
  auto* o = thing({0, 0, 0});
  auto* slide = o->add<SlideEffect>();
  frame();
  slide->slideEffect(90, 1, 90, "z");
  EXPECT_FALSE(SlideEffect::isSlideEffectDone);
  // After this wait the component is gone from its object, so slide must not be used again; the
  // done flag is read through the class instead.
  seconds(0.5 + 1.05);
  EXPECT_NEAR(o->localRotation.z, 90, 0.5f);
  EXPECT_TRUE(SlideEffect::isSlideEffectDone);
  EXPECT_EQ(o->get<SlideEffect>(), nullptr);
}

}  // namespace
