#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/anim/Tweens.h"
#include "platform/render/Sprite.h"
#include "tests/platform/anim_fixture.h"

using plat::Ease;
using plat::LoopKind;
using plat::Vec3;

namespace {

using TweenTest = AnimFixture;

TEST_F(TweenTest, MovesLocallyWithTheDefaultOutQuadAndCompletesOnce) {
  o->localPosition = {1, 0, 0};
  int done = 0;
  tw.moveLocal(o, {3, 4, 1}, 1).onComplete([&] { ++done; });
  run(0.5);
  // Out-quad at half time is three quarters of the way.
  EXPECT_NEAR(o->localPosition.x, 1 + 2 * 0.75f, 1e-4f);
  EXPECT_NEAR(o->localPosition.y, 4 * 0.75f, 1e-4f);
  EXPECT_EQ(done, 0);
  run(0.5);
  EXPECT_EQ(o->localPosition, Vec3(3, 4, 1));
  EXPECT_EQ(done, 1);
  run(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tw.countOn(o), 0);
}

TEST_F(TweenTest, WorldMoveAndScaleUnderAParent) {
  plat::Object* parent = world.create("parent");
  parent->localPosition = {10, 0, 0};
  parent->localScale = {2, 2, 1};
  o->setParent(parent, false);
  tw.move(o, {12, 2, 0}, 0.2f).ease(Ease::Linear);
  tw.scale(o, {0.5f, 0.5f, 1}, 0.2f);
  run(0.2);
  EXPECT_NEAR(o->position().x, 12, 1e-5f);
  EXPECT_NEAR(o->position().y, 2, 1e-5f);
  EXPECT_NEAR(o->localPosition.x, 1, 1e-5f);
  EXPECT_EQ(o->localScale, Vec3(0.5f, 0.5f, 1));
}

TEST_F(TweenTest, StartValuesAreTakenWhenTheDelayEnds) {
  tw.moveLocal(o, {10, 0, 0}, 1).delay(0.5f).ease(Ease::Linear);
  run(0.3);
  EXPECT_EQ(o->localPosition, Vec3());  // untouched during the delay
  o->localPosition = {5, 0, 0};         // moved by someone else meanwhile
  run(0.2);
  run(0.5);
  EXPECT_NEAR(o->localPosition.x, 7.5f, 1e-4f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstAdvance) {
  int done = 0;
  tw.scale(o, {2, 2, 2}, 0).onComplete([&] { ++done; });
  tw.advance(0.016f);
  EXPECT_EQ(o->localScale, Vec3(2, 2, 2));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, RepetitionsEndWhereTheirLoopKindLeadsAndCallBackOnce) {
  struct Case {
    LoopKind kind;
    int count;
    float atHalfOfSecond;  // x in the middle of the second repetition
    float end;
  };
  const Case cases[] = {
      {LoopKind::Restart, 3, 1, 2},
      {LoopKind::PingPong, 2, 1, 0},
      {LoopKind::PingPong, 3, 1, 2},
      {LoopKind::Incremental, 3, 3, 6},
  };
  for (const Case& c : cases) {
    o->localPosition = {};
    int done = 0;
    tw.moveLocal(o, {2, 0, 0}, 1).ease(Ease::Linear).repeat(c.count, c.kind).onComplete([&] {
      ++done;
    });
    run(1.5);
    EXPECT_NEAR(o->localPosition.x, c.atHalfOfSecond, 1e-4f) << static_cast<int>(c.kind);
    run(c.count - 1.5 - 0.02);
    EXPECT_EQ(done, 0);
    run(0.02);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(o->localPosition.x, c.end) << static_cast<int>(c.kind);
    run(2);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(TweenTest, TimePastTheEndOfARepetitionCarriesIntoTheNext) {
  tw.moveLocal(o, {1, 0, 0}, 1).ease(Ease::Linear).repeat(-1);
  for (int i = 0; i < 4; ++i) tw.advance(0.3f);  // 1.2 s
  EXPECT_NEAR(o->localPosition.x, 0.2f, 1e-4f);
  plat::Object* p = world.create("p");
  tw.moveLocal(p, {1, 0, 0}, 1).ease(Ease::Linear).repeat(-1, LoopKind::PingPong);
  tw.advance(1.25f);
  EXPECT_NEAR(p->localPosition.x, 0.75f, 1e-4f);
  tw.advance(2);  // 3.25 s: on the way back of the fourth pass
  EXPECT_NEAR(p->localPosition.x, 0.75f, 1e-4f);
}

TEST_F(TweenTest, RotationsGoTheShortestWayAndEndOnTheTarget) {
  struct Case {
    float from, to, halfway;
  };
  const Case cases[] = {{350, 10, 360}, {10, 350, 0}, {0, 90, 45}, {-170, 170, -180}, {0, 720, 0}};
  for (const Case& c : cases) {
    o->localRotation = {0, 0, c.from};
    tw.rotateLocal(o, {0, 0, c.to}, 1).ease(Ease::Linear);
    run(0.5);
    EXPECT_NEAR(o->localRotation.z, c.halfway, 1e-3f) << c.from << " -> " << c.to;
    run(0.5);
    EXPECT_EQ(o->localRotation.z, c.to);
  }
  plat::Object* parent = world.create("parent");
  parent->localRotation = {0, 0, 30};
  o->setParent(parent, false);
  o->localRotation = {};
  tw.rotate(o, {0, 0, 90}, 1);
  run(1);
  EXPECT_EQ(o->rotation().z, 90);
  EXPECT_EQ(o->localRotation.z, 60);
}

TEST_F(TweenTest, WiggleJumpsBackToItsStartAtEveryRepetition) {
  o->localRotation = {0, 0, 12};
  tw.rotateAdd(o, {0, 0, 5}, 0.2f).ease(Ease::Linear).repeat(-1);
  float highest = 0;
  for (int rep = 0; rep < 5; ++rep) {
    run(0.1);
    EXPECT_NEAR(o->localRotation.z, 14.5f, 1e-3f);
    for (int i = 0; i < 4; ++i) {
      run(0.02);
      highest = std::max(highest, o->localRotation.z);
    }
    run(0.02);
    EXPECT_NEAR(o->localRotation.z, 12, 1e-3f) << "repetition " << rep;
  }
  EXPECT_LT(highest, 17.0f);
  EXPECT_EQ(tw.countOn(o), 1);
}

TEST_F(TweenTest, EndlessIncrementalRotationKeepsAddingAndNeverStops) {
  bool done = false;
  tw.rotateAdd(o, {0, 0, -1080}, 2)
      .ease(Ease::Linear)
      .repeat(-1, LoopKind::Incremental)
      .onComplete([&] { done = true; });
  run(0.5);
  EXPECT_NEAR(o->localRotation.z, -270, 1e-2f);
  run(2);
  EXPECT_NEAR(std::remainder(o->localRotation.z, 360.0f), 90, 1e-2f);  // -1350
  for (int i = 0; i < 3600; ++i) tw.advance(1.0f);  // an hour, a second at a time
  EXPECT_NEAR(std::remainder(o->localRotation.z, 360.0f), 90, 0.05f);
  EXPECT_FALSE(done);
  EXPECT_EQ(tw.countOn(o), 1);
}

TEST_F(TweenTest, PauseAndRestartReplayTheWiggleNotACompletedMove) {
  auto* sprite = o->add<plat::Sprite>();
  sprite->color = {1, 1, 1, 0};
  tw.moveLocal(o, {0, 0.9f, 1}, 0.3f);
  run(0.3);
  tw.rotateAdd(o, {0, 0, 5}, 0.2f).ease(Ease::Linear).repeat(-1);
  tw.color(sprite, {1, 1, 1, 1}, 1).ease(Ease::Linear);
  run(0.1);
  tw.pause(o);  // the finger goes down on the part
  float held = o->localRotation.z;
  EXPECT_NEAR(held, 2.5f, 1e-3f);
  o->localPosition = {4, 4, 0};  // dragged away
  run(0.3);
  EXPECT_EQ(o->localRotation.z, held);
  EXPECT_NEAR(sprite->color.a, 0.4f, 1e-3f);  // the colour tween ran on
  o->localPosition = {0, 0.9f, 1};            // released short of its goal: back home
  tw.restart(o);
  EXPECT_EQ(o->localRotation.z, 0);
  EXPECT_EQ(o->localPosition, Vec3(0, 0.9f, 1));
  run(0.1);
  EXPECT_NEAR(o->localRotation.z, 2.5f, 1e-3f);
  EXPECT_EQ(o->localPosition, Vec3(0, 0.9f, 1));
}

// A shake over a paused wiggle: the wiggle goes on from where it stood once resumed, and the
// running tweens can be told apart (the shake ends, the wiggle turns for ever).
TEST_F(TweenTest, ResumeGoesOnWherePauseHeld) {
  tw.rotateAdd(o, {0, 0, 5}, 0.2f).ease(Ease::Linear).repeat(-1);
  run(0.1);
  tw.pause(o);
  auto ends = [](const plat::Tween& t) { return !t.endless(); };
  EXPECT_FALSE(tw.anyOn(o, ends));
  tw.rotateAdd(o, {0, 0, 6}, 0.05f).repeat(2, LoopKind::PingPong);
  EXPECT_TRUE(tw.anyOn(o, ends));
  run(0.1);
  EXPECT_FALSE(tw.anyOn(o, ends));
  EXPECT_NEAR(o->localRotation.z, 2.5f, 1e-3f);  // the shake ended where it began
  tw.resume(o);
  run(0.06);
  EXPECT_NEAR(o->localRotation.z, 4, 1e-3f);
}

TEST_F(TweenTest, RestartRunsTheDelayAgainFromTheStartValue) {
  tw.moveLocal(o, {10, 0, 0}, 1).delay(0.5f).ease(Ease::Linear);
  run(1);  // half way
  tw.restart(o);
  EXPECT_EQ(o->localPosition.x, 0);
  run(0.48);
  EXPECT_EQ(o->localPosition.x, 0);
  run(0.52);
  EXPECT_NEAR(o->localPosition.x, 5, 1e-3f);
}

TEST_F(TweenTest, CallbacksChainTweensThatStartOnTheNextFrame) {
  std::vector<float> seen;
  int secondDoneIn = 0;
  tw.moveLocal(o, {1, 0, 0}, 0.1f).ease(Ease::Linear).onComplete([&] {
    tw.moveLocal(o, {2, 0, 0}, 0.1f).ease(Ease::Linear).onComplete([&] {
      secondDoneIn = static_cast<int>(seen.size()) + 1;
    });
  });
  for (int i = 0; i < 12; ++i) {
    plat::runFrame(world, 0.02f, 0.02f);
    seen.push_back(o->localPosition.x);
  }
  // Frame 5 ends the first move; the second one moves from frame 6 on and ends in frame 10.
  EXPECT_NEAR(seen[4], 1, 1e-5f);
  EXPECT_NEAR(seen[5], 1.2f, 1e-4f);
  EXPECT_NEAR(seen[9], 2, 1e-5f);
  EXPECT_EQ(secondDoneIn, 10);
}

TEST_F(TweenTest, TweensOfDestroyedObjectsAndRemovedSpritesAreDroppedSilently) {
  plat::Object* parent = world.create("parent");
  auto* sprite = parent->add<plat::Sprite>();
  plat::Object* child = world.create("child", parent);  // has no component of its own
  int calls = 0;
  tw.moveLocal(o, {1, 1, 1}, 1).onComplete([&] { ++calls; });
  tw.moveLocal(child, {1, 1, 1}, 1).onComplete([&] { ++calls; });
  tw.color(sprite, {0, 0, 0, 0}, 1).onComplete([&] { ++calls; });
  plat::Object* keeper = world.create("keeper");
  auto* kept = keeper->add<plat::Sprite>();
  tw.color(kept, {0, 0, 0, 0}, 1).onComplete([&] { ++calls; });
  kept->remove();
  run(0.1);
  o->destroy();
  run(0.1);
  // After the tweens' point of the frame: the objects are deleted before the next advance.
  parent->destroy();
  world.endFrame();
  EXPECT_EQ(tw.count(), 0);
  run(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ValueTweensHandTheirValueToTheSetterAndBelongToTheirOwner) {
  float zoom = 0;
  tw.value(o, 3.2f, 2.4f, 1, [&](float v) { zoom = v; }).ease(Ease::Linear);
  tw.pause(o);  // value tweens are not paused with the object
  run(0.5);
  EXPECT_NEAR(zoom, 2.8f, 1e-4f);
  tw.cancelAll(o);
  run(0.5);
  EXPECT_NEAR(zoom, 2.8f, 1e-4f);
  tw.value(o, 0, 1, 1, [&](float v) { zoom = v; });
  o->destroy();
  run(0.1);
  EXPECT_NEAR(zoom, 2.8f, 1e-4f);
  EXPECT_EQ(tw.count(), 0);
}

TEST_F(TweenTest, CancelStopsWithoutTheCallback) {
  bool done = false;
  plat::Tween& t = tw.moveLocal(o, {1, 0, 0}, 1).onComplete([&] { done = true; });
  tw.moveLocal(world.create("other"), {1, 0, 0}, 1);
  t.cancel();
  EXPECT_EQ(tw.countOn(o), 0);
  EXPECT_EQ(tw.count(), 1);
  run(2);
  EXPECT_FALSE(done);
  EXPECT_EQ(o->localPosition, Vec3());
}

// Scene loads: the old scene's tweens go, the tweens of objects kept across scenes stay, and a
// callback may load a scene while other tweens still wait to be advanced.
class TweenSceneTest : public TweenTest {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          (std::string("anim_tween_") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "Empty.json") << R"({"objects": [{"name": "fresh"}]})";
    world.assetDir = dir.string();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(TweenSceneTest, ASceneLoadDropsTheOldScenesTweens) {
  plat::Object* kept = world.create("music");
  kept->keepAcrossScenes();
  tw.moveLocal(kept, {1, 0, 0}, 1).ease(Ease::Linear);
  tw.moveLocal(o, {1, 0, 0}, 1);
  ASSERT_TRUE(world.loadSceneNow("Empty"));
  EXPECT_EQ(tw.count(), 1);
  run(0.5);
  EXPECT_NEAR(kept->localPosition.x, 0.5f, 1e-4f);
}

TEST_F(TweenSceneTest, ACallbackMayLoadASceneWhileTheFrameGoesOn) {
  plat::Object* a = world.create("a");
  int calls = 0;
  tw.moveLocal(o, {1, 0, 0}, 0.1f).onComplete([&] {
    ++calls;
    world.loadSceneNow("Empty");
  });
  tw.moveLocal(a, {1, 0, 0}, 0.1f).onComplete([&] { ++calls; });
  run(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(tw.count(), 0);
  EXPECT_NE(world.find("fresh"), nullptr);
}

// A bare object (no components) destroyed after the tweens' point of a frame leaves no tween
// pointing at it once it is deleted.
TEST(TweenLifetime, BareObjectDestroyedLateInTheFrameDropsItsTweens) {
  plat::World world;
  plat::Object* o = world.create("bare");
  plat::tweens().move(o, {5, 0, 0}, 1);
  plat::runFrame(world, 0.1f, 0.1f);
  o->destroy();
  world.endFrame();
  EXPECT_EQ(plat::tweens().count(), 0);
  plat::runFrame(world, 0.1f, 0.1f);
}

}  // namespace
