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

}  // namespace
