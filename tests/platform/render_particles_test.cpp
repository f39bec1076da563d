// Particle effects: emission by bursts and rate, duration and looping, lifetimes, motion,
// colours over the lifetime, and play / stop / is-playing.
#include "platform/host/Loop.h"
#include "platform/render/Particles.h"
#include "tests/platform/render_fixture.h"
#include "tests/support/CaseName.h"

namespace render_test {
namespace {

// An effect with emission and motion switched off, so that each test turns on only what it
// measures.
struct ParticleEffect : RenderTest {
  plat::Particles* fx = nullptr;
  ParticleEffect() {
    // A fixed seed makes the random draws the same in every run.
    world.random.seed(7);
    fx = world.create("fx")->add<plat::Particles>();
    fx->burst = 0;
    fx->speed = 0;
    // Longer than any run that counts emitted particles, so there count() is the number emitted so
    // far. Tests about dying or fading set a shorter one.
    fx->lifetime = 10;
  }
  // Runs frames of 1/50 s for `seconds` of game time.
  void run(float seconds) {
    // Rounded, because the float product can land just under a whole number and truncation would
    // then drop a frame; 0.5 s is 25 frames.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 50)); i < n; ++i)
      plat::runFrame(world, 0.02f, 0.02f);
  }
  size_t count() const { return fx->living().size(); }
};

TEST_F(ParticleEffect, PlayEmitsTheBurstAndPlayingGoesOnWhileParticlesLive) {
  fx->burst = 12;
  fx->lifetime = 1;
  EXPECT_FALSE(fx->isPlaying());
  fx->play();
  // No frame has run yet: play() itself emits the burst.
  EXPECT_EQ(count(), 12u);
  EXPECT_TRUE(fx->isPlaying());
  run(0.5f);
  fx->stop();
  EXPECT_EQ(count(), 12u);  // stop lets the living finish
  EXPECT_TRUE(fx->isPlaying());
  // Brings the age to 1.1 s, a few frames past the lifetime of 1 s, so rounding in the summed time
  // cannot matter.
  run(0.6f);
  EXPECT_EQ(count(), 0u);
  EXPECT_FALSE(fx->isPlaying());
}

struct EmitCase {
  const char* what;
  int burst;
  float rate, duration;
  bool looping;
  // Seconds run after play(); expect is the number of particles living then.
  float after;
  size_t expect;
};

class ParticleEmission : public ParticleEffect, public ::testing::WithParamInterface<EmitCase> {};

TEST_P(ParticleEmission, CountsFollowBurstRateDurationAndLooping) {
  const EmitCase& c = GetParam();
  fx->burst = c.burst;
  fx->rate = c.rate;
  fx->duration = c.duration;
  fx->looping = c.looping;
  fx->play();
  run(c.after);
  EXPECT_EQ(count(), c.expect) << c.what;
}

// Without looping the rate counts only up to the duration: 20 per second for 1 s gives 20 even
// after 3 s. With looping each round emits the burst again: rounds of 0.5 s start at 0, 0.5 and 1,
// so 1.1 s sees 3 * 3 = 9. The run ends clear of a round's start, where one frame more or less
// would change the count.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleEmission,
    ::testing::Values(EmitCase{"rate within the duration", 0, 20, 1, false, 0.5f, 10},
                      EmitCase{"rate stops at the duration", 0, 20, 1, false, 3, 20},
                      EmitCase{"burst and rate", 5, 20, 1, false, 2, 25},
                      EmitCase{"a burst per loop", 3, 0, 0.5f, true, 1.1f, 9},
                      EmitCase{"looping rate goes on", 0, 10, 0.5f, true, 2, 20}),
    testing_support::NameBy<&EmitCase::what>{});

TEST_F(ParticleEffect, PlayWhileEmittingDoesNothingAndAfterwardsStartsAgain) {
  fx->burst = 4;
  fx->duration = 1;
  fx->play();
  run(0.5f);
  // Halfway through the duration, so this call must not add a second burst.
  fx->play();
  EXPECT_EQ(count(), 4u);
  run(0.6f);  // emission over, particles still alive
  EXPECT_TRUE(fx->isPlaying());
  // What blocks a new start is running emission, not isPlaying(), which is still true here because
  // of the living particles. The second burst joins the first: 4 + 4 = 8.
  fx->play();
  EXPECT_EQ(count(), 8u);
}

TEST_F(ParticleEffect, StopEndsALoopingEmission) {
  fx->rate = 50;
  fx->looping = true;
  fx->play();
  run(0.2f);
  // The lifetime of 10 s outlasts the whole test, so no death can hide a birth and an equal count
  // means nothing was emitted after stop().
  size_t before = count();
  fx->stop();
  run(1);
  EXPECT_EQ(count(), before);
}

TEST_F(ParticleEffect, StartColourAppliesToParticlesBornAfterItIsSet) {
  fx->burst = 1;
  // Short enough for emission to end within the run below; otherwise the second play() would do
  // nothing. The first particle lives on to be compared.
  fx->duration = 0.1f;
  fx->startColor = kRed;
  fx->play();
  run(0.2f);
  fx->startColor = kBlue;
  fx->play();
  ASSERT_EQ(count(), 2u);
  // The older particle comes first in living(), and it must keep its red although startColor is
  // blue by now.
  EXPECT_TRUE(near(fx->colorOf(fx->living()[0]), kRed));
  EXPECT_TRUE(near(fx->colorOf(fx->living()[1]), kBlue));
}

TEST_F(ParticleEffect, ColourAndSizeChangeOverTheLifetime) {
  fx->burst = 1;
  fx->lifetime = 1;
  fx->startColor = {1, 1, 0, 1};
  fx->endColor = {1, 0, 0, 0};
  fx->startSize = 1;
  fx->endSize = 0;
  fx->play();
  // Half the lifetime, so each value is midway: green 1 to 0 gives 0.5, as do opacity and size,
  // while red stays 1 at both ends.
  run(0.5f);
  const auto& p = fx->living().at(0);
  plat::Color c = fx->colorOf(p);
  EXPECT_NEAR(c.r, 1, 0.01f);
  EXPECT_NEAR(c.g, 0.5f, 0.01f);
  EXPECT_NEAR(c.a, 0.5f, 0.01f);
  EXPECT_NEAR(fx->sizeOf(p), 0.5f, 0.01f);
}

TEST_F(ParticleEffect, ParticlesMoveInTheirDirectionAndFallWithGravity) {
  fx->burst = 1;
  fx->speed = 2;
  fx->speedRandom = 0;
  fx->spread = 0;
  fx->direction = 0;                        // to the right
  // The direction turns with the object but gravity does not: if it did, x would leave 0.
  fx->object().localRotation = {0, 0, 90};  // turned: up
  fx->gravity = 1;
  fx->play();
  run(1);
  plat::Vec3 p = fx->living().at(0).position;
  EXPECT_NEAR(p.x, 0, 1e-3f);
  // After 1 s this is 2 * 1 - 1 * 1 / 2 = 1.5. The tolerance leaves room for motion added up in
  // steps of 0.02 s instead of solved exactly.
  EXPECT_NEAR(p.y, 2 - 0.5f, 0.05f);  // 2 t - g t^2 / 2
}

struct ShapeCase {
  const char* shape;
  plat::Vec2 size;
  float maxX, maxY;  // every particle within these distances of the emitter
  float minSpreadX;  // and some at least this far out in x
};

class EmitterShape : public ParticleEffect, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(EmitterShape, ParticlesAreBornInsideTheEmitterShape) {
  const ShapeCase& c = GetParam();
  // Away from the origin, so that particles ignoring the emitter's position fail. With speed 0 and
  // no frame run, the positions read below are those at birth.
  fx->object().localPosition = {3, 1, 0};
  fx->shape = c.shape;
  fx->shapeSize = c.size;
  fx->burst = 200;
  fx->play();
  float widest = 0;
  for (auto& p : fx->living()) {
    float dx = p.position.x - 3, dy = p.position.y - 1;
    EXPECT_LE(std::abs(dx), c.maxX + 1e-4f);
    EXPECT_LE(std::abs(dy), c.maxY + 1e-4f);
    // The limits on dx and dy alone describe a square: (1.9, 1.9) would pass them, though its
    // squared distance 7.22 is beyond the radius of 2 squared.
    if (std::string(c.shape) == "circle") {
      EXPECT_LE(dx * dx + dy * dy, 4 + 1e-3f);
    }
    widest = std::max(widest, std::abs(dx));
  }
  // Guards against all particles being born at the centre, which would satisfy every upper limit.
  EXPECT_GE(widest, c.minSpreadX) << c.shape;
}

// A point ignores its size, a circle takes the first number as its radius, and a box takes full
// width and height, so {4, 1} reaches 2 and 0.5 from the centre.
INSTANTIATE_TEST_SUITE_P(Cases, EmitterShape,
                         ::testing::Values(ShapeCase{"point", {2, 2}, 0, 0, 0},
                                           ShapeCase{"circle", {2, 0}, 2, 2, 1.5f},
                                           ShapeCase{"box", {4, 1}, 2, 0.5f, 1.5f}),
                         testing_support::NameBy<&ShapeCase::shape>{});

TEST_F(RenderTest, PlayOnAwakeStartsAnEffectLoadedFromTheScene) {
  assets.write("scenes/Fx.json",
               R"({"objects": [{"name": "stars", "components": [
                   {"type": "Particles", "playOnAwake": true, "burst": 6, "looping": true,
                    "startColor": [1, 0.8, 0, 1], "order": 40}]}]})");
  // No frame runs between this and the checks, so loading alone must start the effect and emit its
  // burst.
  ASSERT_TRUE(world.loadSceneNow("Fx"));
  auto* fx = world.find("stars")->get<plat::Particles>();
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->living().size(), 6u);
  EXPECT_EQ(fx->order, 40);
}

TEST_F(ParticleEffect, ParticlesAreDrawnAsDotsOfTheirColourAndSize) {
  fx->burst = 1;
  // Equal sizes keep the dot the same at any age, while the differing colours show that a newborn
  // particle has the start colour.
  fx->startSize = fx->endSize = 1;  // 20 pixels
  fx->startColor = kGreen;
  fx->endColor = kWhite;
  fx->play();
  plat::Picture pic = draw();
  EXPECT_TRUE(near(pic.at(150, 100), kGreen));
  // The dot reaches 10 pixels from (150, 100); this sample is 15 above the centre and the next 13
  // to the right.
  EXPECT_TRUE(near(pic.at(150, 85), kBlack));
  EXPECT_TRUE(near(pic.at(163, 100), kBlack));
}

}  // namespace
}  // namespace render_test
