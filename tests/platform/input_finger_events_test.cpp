#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/TypeBuilder.h"
#include "tests/platform/input_fixture.h"

using plat::Vec3;

namespace {

std::vector<std::string> journal;

// Writes "<label>:down", ":drag", ":up" to the journal; `onDown` / `onDrag` run afterwards.
class FingerLog : public plat::Component {
  PLAT_COMPONENT(FingerLog)
 public:
  std::string label;
  std::function<void()> onDown, onDrag;
  void onFingerDown() override {
    journal.push_back(label + ":down");
    if (onDown) onDown();
  }
  void onFingerDrag() override {
    journal.push_back(label + ":drag");
    if (onDrag) onDrag();
  }
  void onFingerUp() override { journal.push_back(label + ":up"); }
};
PLAT_DEFINE_TYPE(FingerLog, (void)t)

FingerLog* listen(plat::Object* o, const std::string& label) {
  auto* l = o->add<FingerLog>();
  l->label = label;
  return l;
}

using Journal = std::vector<std::string>;

class FingerEvents : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  input_test::Scene s;
};

TEST_F(FingerEvents, NearestAreaTakesThePressAndCoversWhatLiesBehind) {
  plat::Object* back = s.area("back", {0, 0, 0}, {4, 4, 0.2f});
  plat::Object* front = s.area("front", {1, 0, -1}, {1, 1, 0.2f});
  listen(back, "back");
  listen(front, "front");
  s.down({1, 0, 0});  // over both: the nearer one
  s.up();
  s.down({-1, 0, 0});  // over the back one only
  s.up();
  EXPECT_EQ(journal, (Journal{"front:down", "front:up", "back:down", "back:up"}));

  // A front volume that nobody listens to still covers; a disabled one, a trigger one and
  // one on a hidden object are handled as the platform says.
  struct Case {
    const char* what;
    std::function<void(plat::Object*)> setUp;
    const char* expected;  // who gets the press at (1, 0)
  };
  const Case cases[] = {
      {"silent cover", [](plat::Object* o) { o->get<FingerLog>()->remove(); }, ""},
      {"disabled cover", [](plat::Object* o) { o->get<plat::BoxVolume>()->setEnabled(false); },
       "back:down"},
      {"trigger cover", [](plat::Object* o) { o->get<plat::BoxVolume>()->isTrigger = true; },
       "front:down"},
      {"hidden cover", [](plat::Object* o) { o->setActive(false); }, "back:down"},
      {"cover behind the camera", [](plat::Object* o) { o->localPosition.z = -20; }, "back:down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input_test::Scene t;
    plat::Object* b = t.area("back", {0, 0, 0}, {4, 4, 0.2f});
    plat::Object* f = t.area("front", {1, 0, -1}, {1, 1, 0.2f});
    listen(b, "back");
    listen(f, "front");
    c.setUp(f);
    t.frame();
    journal.clear();
    t.down({1, 0, 0});
    EXPECT_EQ(journal, c.expected[0] ? Journal{c.expected} : Journal{});
  }
}

TEST_F(FingerEvents, DragGoesOnOffTheAreaUntilTheFingerIsLifted) {
  plat::Object* o = s.area("part", {0, 0, 0});
  listen(o, "a");
  listen(o, "b");
  s.down({0, 0, 0});
  s.move({3, 3, 0});  // far off the area
  s.frame();          // held still
  s.up();
  s.frame();
  EXPECT_EQ(journal,
            (Journal{"a:down", "b:down", "a:drag", "b:drag", "a:drag", "b:drag", "a:up", "b:up"}));
  EXPECT_EQ(s.pressed(), nullptr);
}

TEST_F(FingerEvents, TapBetweenTwoFramesGivesDownAndUpInOneFrame) {
  listen(s.area("button", {0, 0, 0}), "a");
  s.input().pointerDown(s.screenOf({0, 0, 0}));
  s.input().pointerUp();
  s.frame();
  EXPECT_EQ(journal, (Journal{"a:down", "a:up"}));
  s.frame();
  EXPECT_EQ(journal.size(), 2u);
}

// Ending a press by taking away the handler or the area: the events stop at once and no
// release comes. Other listeners of the object go on when only one handler goes away.
TEST_F(FingerEvents, TakingAwayTheHandlerOrTheAreaStopsTheEventsWithoutRelease) {
  struct Case {
    const char* what;
    std::function<void(plat::Object*, FingerLog*)> cut;
    Journal afterCut;  // events after the cut, through one drag frame and the release
  };
  const Case cases[] = {
      {"handler removed",
       [](plat::Object*, FingerLog* h) { h->remove(); },
       {"other:drag", "other:up"}},
      {"handler disabled",
       [](plat::Object*, FingerLog* h) { h->setEnabled(false); },
       {"other:drag", "other:up"}},
      {"area removed",
       [](plat::Object* o, FingerLog*) { o->get<plat::BoxVolume>()->remove(); },
       {}},
      {"area disabled",
       [](plat::Object* o, FingerLog*) { o->get<plat::BoxVolume>()->setEnabled(false); },
       {}},
      {"object hidden", [](plat::Object* o, FingerLog*) { o->setActive(false); }, {}},
      {"object destroyed", [](plat::Object* o, FingerLog*) { o->destroy(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input_test::Scene t;
    plat::Object* o = t.area("part", {0, 0, 0});
    FingerLog* handler = listen(o, "drag");
    listen(o, "other");
    t.down({0, 0, 0});
    t.move({1, 0, 0});
    journal.clear();
    c.cut(o, handler);
    t.move({2, 0, 0});  // the end of this frame deletes what was removed
    t.up();
    EXPECT_EQ(journal, c.afterCut);
    // A fresh area under the finger takes the next press: nothing stale is left.
    listen(t.area("next", {5, 0, 0}), "next");
    journal.clear();
    t.down({5, 0, 0});
    EXPECT_EQ(journal, Journal{"next:down"});
  }
}

// The way a fit works: during the drag the handler removes itself and its area; the other
// receivers of that same event hear nothing, and no release ever comes.
TEST_F(FingerEvents, AreaTakenAwayByAReceiverEndsThePressAtOnce) {
  plat::Object* o = s.area("dragArm", {0, 0, 0});
  FingerLog* drag = listen(o, "drag");
  listen(o, "other");
  drag->onDrag = [&] {
    drag->remove();
    o->get<plat::BoxVolume>()->remove();
  };
  s.down({0, 0, 0});
  s.move({1, 0, 0});
  s.move({2, 0, 0});
  s.up();
  EXPECT_EQ(journal, (Journal{"drag:down", "other:down", "drag:drag"}));
  EXPECT_EQ(s.pressed(), nullptr);
}

// A component that arrives on a pressed object (a drag attached while the finger is already
// down) or is switched on during the press hears nothing of it, not even its release: it
// hears the next press from its start.
TEST_F(FingerEvents, ComponentsThatArriveDuringAPressHearOnlyTheNextOne) {
  struct Case {
    const char* what;
    bool waitsSwitchedOff;  // there from the start, switched off: enabled during the press
  };
  const Case cases[] = {{"added", false}, {"enabled", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input_test::Scene t;
    journal.clear();
    plat::Object* o = t.area("part", {0, 0, 0});
    listen(o, "a");
    FingerLog* late = c.waitsSwitchedOff ? listen(o, "late") : nullptr;
    if (late) late->setEnabled(false);
    t.down({0, 0, 0});
    if (late)
      late->setEnabled(true);
    else
      listen(o, "late");
    t.move({1, 0, 0});
    t.up();
    t.down({0, 0, 0});
    EXPECT_EQ(journal, (Journal{"a:down", "a:drag", "a:up", "a:down", "late:down"}));
  }
}

TEST_F(FingerEvents, SceneChangeEndsThePress) {
  plat::Object* o = s.area("part", {0, 0, 0});
  listen(o, "a");
  s.down({0, 0, 0});
  s.frame();
  EXPECT_EQ(journal, (Journal{"a:down", "a:drag"}));
  s.world.service<plat::FingerEvents>().sceneUnloaded();
  EXPECT_EQ(s.pressed(), nullptr);
  s.up();
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(FingerEvents, NoCameraNoPress) {
  listen(s.area("part", {0, 0, 0}), "a");
  s.camera->object().destroy();
  s.frame();
  s.input().pointerDown({480, 320});
  s.frame();
  EXPECT_TRUE(journal.empty());
}

}  // namespace
