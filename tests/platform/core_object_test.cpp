/*
 * Checks how objects place themselves under parents, how they are found, and when their components
 * are told of each stage of life. The transform and lookup tests ask the World's objects directly.
 * The lifecycle tests drive frames through runFrame, or end one with endFrame, and then read the
 * journal that Recorder components share, where the order of entries is the order of calls.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/host/Loop.h"
#include "tests/support/TestComponents.h"

using plat::Vec3;
using testing_support::Recorder;

namespace {

void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(ObjectTransform, WorldPositionComposesParentRotationAndScale) {
  plat::World w;
  auto* parent = w.create("parent");
  parent->localPosition = {1, 2, 3};
  parent->localRotation = {0, 0, 90};
  parent->localScale = {2, 2, 1};
  auto* child = w.create("child", parent);
  child->localPosition = {1, 0, 1};
  // Scale comes first, then rotation, then the parent's position: (1, 0, 1) becomes (2, 0, 1),
  // turns to (0, 2, 1) and lands at (1, 4, 4).
  expectNear(child->position(), {1, 4, 4});
  expectNear(child->rotation(), {0, 0, 90});
  child->setPosition({0, 0, 0});
  expectNear(child->position(), {0, 0, 0});
}

TEST(ObjectTransform, ReparentingKeepsWorldPositionRotationAndScale) {
  plat::World w;
  auto* a = w.create("a");
  a->localPosition = {5, 0, 0};
  a->localRotation = {0, 0, 30};
  a->localScale = {2, 2, 2};
  auto* part = w.create("part");
  part->localPosition = {1, 1, 0};
  part->setParent(a);
  expectNear(part->position(), {1, 1, 0});
  expectNear(part->rotation(), {0, 0, 0});
  expectNear(part->lossyScale(), {1, 1, 1});
  part->setParent(nullptr);
  // Without a parent, local and world position are the same, so this shows that the round trip
  // through a turned and scaled parent lost nothing.
  expectNear(part->localPosition, {1, 1, 0});
}

TEST(ObjectTransform, TranslateFollowsOwnAxesNotScale) {
  plat::World w;
  auto* o = w.create("o");
  o->localRotation = {0, 0, 90};
  o->localScale = {3, 3, 3};
  o->translate({1, 0, 0});
  // Turned by 90 degrees, the object's own x axis points along world y. If scale counted, the step
  // would be 3 long.
  expectNear(o->position(), {0, 1, 0});
}

TEST(ObjectHierarchy, ChildrenByIndexAndPath) {
  plat::World w;
  auto* root = w.create("root");
  auto* a = w.create("a", root);
  auto* b = w.create("b", root);
  EXPECT_EQ(root->child(0), a);
  EXPECT_EQ(root->child(1), b);
  EXPECT_EQ(root->child(2), nullptr);
  EXPECT_EQ(b->path(), "root/b");
  b->setParent(a);
  EXPECT_EQ(root->childCount(), 1);
  EXPECT_EQ(b->path(), "root/a/b");
}

// The kept object is made first on purpose: creation order must not put it ahead of the current
// scene's object. It is found only once that one is inactive.
TEST(ObjectFind, SeesActiveSceneObjectsThenKeptOnes) {
  plat::World w;
  auto* kept = w.create("shared");
  kept->keepAcrossScenes();
  auto* hidden = w.create("hidden");
  w.create("under", hidden);
  hidden->setActive(false);
  auto* scene = w.create("shared");
  EXPECT_EQ(w.find("shared"), scene);  // the current scene's object comes first
  EXPECT_EQ(w.find("hidden"), nullptr);
  EXPECT_EQ(w.find("under"), nullptr);  // children of inactive objects are not seen
  scene->setActive(false);
  EXPECT_EQ(w.find("shared"), kept);
}

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal is static and outlives each test; without clearing, the fixed indexes and counts
  // below would include entries of earlier tests.
  void SetUp() override { Recorder::journal.clear(); }
  void frame() { plat::runFrame(w, 1.0f / 60, 1.0f / 60); }
  plat::World w;
};

TEST_F(LifecycleTest, StartComesOnTheFrameAfterAddingThenUpdates) {
  auto* r = w.create("o")->add<Recorder>();
  EXPECT_EQ(Recorder::journal, (std::vector<std::string>{"r:awake", "r:enable"}));
  frame();
  // Start and the first update fall in this same frame, yet r:start stays last because an update
  // only raises count and writes no entry.
  EXPECT_EQ(Recorder::journal.back(), "r:start");
  EXPECT_EQ(r->count, 1);
  frame();
  EXPECT_EQ(r->count, 2);
}

TEST_F(LifecycleTest, DisabledComponentsAndInactiveObjectsDoNotUpdate) {
  auto* o = w.create("o");
  auto* r = o->add<Recorder>();
  frame();
  r->setEnabled(false);
  frame();
  EXPECT_EQ(r->count, 1);
  // Enabled again before the object is hidden, so that the inactive object alone is what holds
  // back the update.
  r->setEnabled(true);
  o->setActive(false);
  frame();
  EXPECT_EQ(r->count, 1);
  EXPECT_EQ(Recorder::journal.back(), "r:disable");
}

TEST_F(LifecycleTest, RemovalTakesEffectAtTheEndOfTheFrame) {
  auto* o = w.create("o");
  auto* r = o->add<Recorder>();
  frame();
  r->remove();
  EXPECT_EQ(o->get<Recorder>(), nullptr);  // lookups skip what is going
  EXPECT_EQ(o->components().size(), 1u);   // but it is still there this frame
  // Only the end of the frame is run here, which is enough to delete what was removed.
  w.endFrame();
  EXPECT_TRUE(o->components().empty());
  EXPECT_EQ(Recorder::journal.back(), "r:destroy");
}

TEST_F(LifecycleTest, DestroyingAnObjectTakesItsChildren) {
  auto* parent = w.create("p");
  w.create("c", parent)->add<Recorder>()->label = "child";
  parent->destroy();
  w.endFrame();
  EXPECT_TRUE(w.objects().empty());
  EXPECT_EQ(Recorder::journal.back(), "child:destroy");
}

TEST_F(LifecycleTest, QuitReachesEveryLivingComponentOnce) {
  w.create("a")->add<Recorder>()->label = "a";
  w.create("b")->add<Recorder>()->label = "b";
  w.quit();
  w.quit();
  int quits = 0;
  for (auto& e : Recorder::journal) quits += e.ends_with(":quit");
  // Two components and two quit() calls give two entries, not four: the second call reaches nobody
  // again.
  EXPECT_EQ(quits, 2);
}

TEST_F(LifecycleTest, MessagesReachEveryComponentWithTheOperation) {
  auto* o = w.create("target");
  o->add<Recorder>()->label = "one";
  o->add<Recorder>()->label = "two";
  EXPECT_TRUE(o->sendMessage("ping"));
  EXPECT_TRUE(o->sendMessage("pingWith", 3));
  // Adding the two components wrote an awake and an enable entry for each, four in all, so the
  // first message is at index 4.
  EXPECT_EQ(Recorder::journal[4], "one:ping");
  EXPECT_EQ(Recorder::journal[5], "two:ping");
  EXPECT_EQ(Recorder::journal[6], "one:ping 3");
}

TEST_F(LifecycleTest, UnknownMessageIsLoggedOncePerObjectAndIgnored) {
  auto* o = w.create("target");
  o->add<Recorder>();
  auto* again = w.create("target");  // a second object of the same name
  EXPECT_FALSE(o->sendMessage("nothingHere"));
  EXPECT_FALSE(o->sendMessage("nothingHere"));
  EXPECT_FALSE(o->sendMessage("nothingElse"));
  EXPECT_FALSE(again->sendMessage("nothingHere"));
  auto count = [&](const char* line) {
    return std::count(w.log.lines().begin(), w.log.lines().end(), line);
  };
  // The repeat on the first object is not logged; the second line comes from the other object, so
  // a shared name does not merge them.
  EXPECT_EQ(count("target: no operation nothingHere"), 2);
  EXPECT_EQ(count("target: no operation nothingElse"), 1);
}

TEST_F(LifecycleTest, DelayedCallRunsAfterItsTime) {
  auto* r = w.create("o")->add<Recorder>();
  r->invoke("ping", 0.5f);
  // 29 frames of 1/60 s come to about 0.483 s, short of the delay; the 30th reaches 0.5 s.
  for (int i = 0; i < 29; ++i) frame();
  EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "r:ping"), 0);
  frame();
  EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "r:ping"), 1);
}

TEST_F(LifecycleTest, TypedLookupsOnChildrenAndParents) {
  auto* root = w.create("root");
  auto* mid = w.create("mid", root);
  auto* leaf = w.create("leaf", mid);
  auto* r = mid->add<Recorder>();
  EXPECT_EQ(root->getInChildren<Recorder>(), r);
  EXPECT_EQ(leaf->getInParent<Recorder>(), r);
  // A plain get looks at the object's own components only, though the same one was found through
  // getInChildren.
  EXPECT_EQ(root->get<Recorder>(), nullptr);
}

}  // namespace
