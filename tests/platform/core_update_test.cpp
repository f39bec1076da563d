// The per-frame step: only types with their own update() are visited, in the order of the
// world's objects, whenever their components were added.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/host/Loop.h"

namespace {

std::vector<std::string> steps;

class Stepper : public plat::Component {
  PLAT_COMPONENT(Stepper)
 public:
  void update() override { steps.push_back(object().name); }
};
PLAT_DEFINE_TYPE(Stepper, (void)t)

// Steps through its base's update().
class LateStepper : public Stepper {
  PLAT_COMPONENT(LateStepper)
};
PLAT_DEFINE_TYPE(LateStepper, (void)t)

class Still : public plat::Component {
  PLAT_COMPONENT(Still)
 public:
  void start() override { steps.push_back(object().name + " started"); }
};
PLAT_DEFINE_TYPE(Still, (void)t)

// Adds a Stepper to `target` during its own step.
class Adder : public plat::Component {
  PLAT_COMPONENT(Adder)
 public:
  plat::Object* target = nullptr;
  void update() override {
    if (target) target->add<Stepper>(), target = nullptr;
  }
};
PLAT_DEFINE_TYPE(Adder, (void)t)

// During its own step, does something to the Stepper on `target`.
enum class Cut { RemoveComponent, DestroyObject, HideObject };
class Cutter : public plat::Component {
  PLAT_COMPONENT(Cutter)
 public:
  plat::Object* target = nullptr;
  Cut cut = Cut::RemoveComponent;
  void update() override {
    if (!target) return;
    if (cut == Cut::RemoveComponent) target->get<Stepper>()->remove();
    if (cut == Cut::DestroyObject) target->destroy();
    if (cut == Cut::HideObject) target->setActive(false);
    target = nullptr;
  }
};
PLAT_DEFINE_TYPE(Cutter, (void)t)

struct UpdateTest : ::testing::Test {
  plat::World w;
  UpdateTest() {
    steps.clear();
    w.log.setEcho(false);
  }
  std::vector<std::string> frame() {
    steps.clear();
    plat::runFrame(w, 1.0f / 60, 1.0f / 60);
    return steps;
  }
};

using Names = std::vector<std::string>;

TEST(UpdateTypes, OnlyTypesWithTheirOwnOrAnInheritedStepUpdate) {
  EXPECT_TRUE(Stepper::typeInfo().updates);
  EXPECT_TRUE(LateStepper::typeInfo().updates);
  EXPECT_FALSE(Still::typeInfo().updates);
}

TEST_F(UpdateTest, StepsFollowTheObjectsOrderWhenAStepperComesLater) {
  plat::Object* a = w.create("a");
  plat::Object* b = w.create("b");
  plat::Object* c = w.create("c");
  a->add<Stepper>();
  b->add<Still>();
  c->add<LateStepper>();
  EXPECT_EQ(frame(), (Names{"b started", "a", "c"}));
  b->add<Stepper>();
  EXPECT_EQ(frame(), (Names{"a", "b", "c"}));
  a->destroy();
  frame();
  EXPECT_EQ(frame(), (Names{"b", "c"}));
}

TEST_F(UpdateTest, AStepperAddedDuringTheStepsStepsFromTheNextFrame) {
  plat::Object* first = w.create("first");
  plat::Object* adder = w.create("adder");
  adder->add<Adder>()->target = first;
  EXPECT_EQ(frame(), Names{});
  EXPECT_EQ(frame(), (Names{"first"}));
  EXPECT_EQ(frame(), (Names{"first"}));
}

// What goes during the steps is not stepped, that frame or later, and what was stepped before
// it and after it goes on (the list of steppers never keeps what was deleted).
TEST_F(UpdateTest, AStepperCutDuringTheStepsIsNotSteppedAgain) {
  for (Cut cut : {Cut::RemoveComponent, Cut::DestroyObject, Cut::HideObject}) {
    SCOPED_TRACE(static_cast<int>(cut));
    plat::World world;
    world.log.setEcho(false);
    world.create("before")->add<Stepper>();
    plat::Object* cutter = world.create("cutter");
    plat::Object* victim = world.create("victim");
    world.create("after")->add<Stepper>();
    victim->add<Stepper>();
    plat::runFrame(world, 1.0f / 60, 1.0f / 60);
    auto* c = cutter->add<Cutter>();
    c->target = victim, c->cut = cut;
    // The cutter starts and steps in the first frame, ahead of the victim.
    for (int frame = 0; frame < 3; ++frame) {
      steps.clear();
      plat::runFrame(world, 1.0f / 60, 1.0f / 60);
      EXPECT_EQ(steps, (Names{"before", "after"})) << "frame " << frame;
    }
  }
}

}  // namespace
