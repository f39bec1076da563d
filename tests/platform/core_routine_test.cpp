/*
 * Runs a coroutine through three waits in a world stepped by hand, and checks when it resumes and
 * what ends it. The coroutine appends the game time to a vector at its start and after each wait,
 * so the vector's length tells how far it got. The last case drives the fixed steps directly,
 * without a routine.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/host/Loop.h"
#include "tests/support/TestComponents.h"

namespace {

using testing_support::Recorder;

plat::Routine steps(Recorder* r, std::vector<double>* at) {
  at->push_back(plat::time().time);
  co_await plat::nextFrame();
  at->push_back(plat::time().time);
  co_await plat::waitSeconds(0.5);
  at->push_back(plat::time().time);
  co_await plat::waitRealSeconds(0.25);
  at->push_back(plat::time().time);
  r->note("done");
}

class RoutineTest : public ::testing::Test {
 protected:
  // The journal is shared by all tests in the process, so earlier notes must go first.
  void SetUp() override { Recorder::journal.clear(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) plat::runFrame(w, 0.1f, 0.1f);
  }
  plat::World w;
  std::vector<double> at;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenResumesOnTime) {
  auto* r = w.create("o")->add<Recorder>();
  r->startRoutine(steps(r, &at));
  ASSERT_EQ(at.size(), 1u);
  frames(1);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[1], 0.1, 1e-6);
  frames(5);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[2], 0.6, 1e-6);
  // The 0.25 s wait from 0.6 ends at 0.85, between frames, so the routine resumes at 0.9.
  frames(3);
  ASSERT_EQ(at.size(), 4u);
  EXPECT_NEAR(at[3], 0.9, 1e-6);
  EXPECT_EQ(Recorder::journal.back(), "r:done");
}

struct Ending {
  const char* name;
  void (*end)(Recorder*);
};

class RoutineEndsTest : public RoutineTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(RoutineEndsTest, EndsSilently) {
  auto* r = w.create("o")->add<Recorder>();
  r->startRoutine(steps(r, &at));
  frames(1);
  GetParam().end(r);
  // Two seconds of frames outlast the 0.75 s of waits left, so a surviving routine would add
  // entries.
  frames(20);
  EXPECT_EQ(at.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineEndsTest,
    ::testing::Values(Ending{"ComponentRemoved", [](Recorder* r) { r->remove(); }},
                      Ending{"ObjectDestroyed", [](Recorder* r) { r->object().destroy(); }},
                      Ending{"ObjectDeactivated",
                             [](Recorder* r) { r->object().setActive(false); }},
                      Ending{"Stopped", [](Recorder* r) { r->stopAllRoutines(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, DisablingTheComponentDoesNotStopItsRoutines) {
  auto* r = w.create("o")->add<Recorder>();
  r->startRoutine(steps(r, &at));
  r->setEnabled(false);
  frames(20);
  EXPECT_EQ(at.size(), 4u);
}

TEST_F(RoutineTest, FixedStepsFollowTheGameClock) {
  int steps = 0;
  w.beginFrame(0.05f, 0.05f);
  w.runFixedSteps([&] { ++steps; });
  EXPECT_EQ(steps, 2);  // 0.05 s holds two whole 0.02 s steps
  // The 0.01 s left over and this 0.01 s make one more 0.02 s step.
  w.beginFrame(0.01f, 0.01f);
  w.runFixedSteps([&] { ++steps; });
  EXPECT_EQ(steps, 3);  // the remainder carries over
}

}  // namespace
