#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/host/Loop.h"
#include "platform/physics/BoxVolume.h"
#include "platform/physics/Physics.h"

using plat::Vec3;

namespace {

using Journal = std::vector<std::string>;
Journal journal;

// Writes "<label>:enter <other object>", ":stay ...", ":exit ..." for every event it gets;
// `onStay` runs after a stay.
class TriggerLog : public plat::Component {
  PLAT_COMPONENT(TriggerLog)
 public:
  std::string label;
  std::function<void(TriggerLog&, plat::BoxVolume&)> onStay;
  void onTriggerEnter(plat::BoxVolume& o) override { note("enter", o); }
  void onTriggerStay(plat::BoxVolume& o) override {
    note("stay", o);
    if (onStay) onStay(*this, o);
  }
  void onTriggerExit(plat::BoxVolume& o) override { note("exit", o); }
  void note(const char* what, plat::BoxVolume& o) {
    journal.push_back(label + ":" + what + " " + o.object().name);
  }
};
PLAT_DEFINE_TYPE(TriggerLog, (void)t)

// A world stepped one frame of exactly one fixed step at a time.
struct Scene {
  Scene() { journal.clear(); }
  plat::World world;
  // An object at `at` with a unit volume, optionally in trigger mode and with a Body, and a
  // TriggerLog labelled with its name.
  plat::Object* box(const char* name, Vec3 at, bool trigger, bool body) {
    plat::Object* o = world.create(name);
    o->localPosition = at;
    auto* v = o->add<plat::BoxVolume>();
    v->size = {1, 1, 1};
    v->isTrigger = trigger;
    if (body) o->add<plat::Body>();
    o->add<TriggerLog>()->label = name;
    return o;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i)
      plat::runFrame(world, plat::Time::fixedDeltaTime, plat::Time::fixedDeltaTime);
  }
};

long count(const std::string& line) {
  return std::count(journal.begin(), journal.end(), line);
}

Journal contact(int stays, bool armHearsExit) {
  Journal j = {"socket:enter dragArm", "dragArm:enter socket"};
  for (int i = 0; i < stays; ++i) j.insert(j.end(), {"socket:stay dragArm", "dragArm:stay socket"});
  j.push_back("socket:exit dragArm");
  if (armHearsExit) j.push_back("dragArm:exit socket");
  return j;
}

// Five steps of overlap give one enter and four stays; separation, removal and disabling
// each end the contact with one exit in the very next step, and nothing follows.
TEST(Triggers, EnterStaysAndOneExitOnSeparationRemovalAndDisable) {
  struct Case {
    const char* what;
    std::function<void(plat::Object*)> end;
    bool armHearsExit;
  };
  const Case cases[] = {
      {"separated",
       [](plat::Object* o) {
         o->localPosition = {1.5f, 0, 0};
       },
       true},
      {"volume removed", [](plat::Object* o) { o->get<plat::BoxVolume>()->remove(); }, true},
      {"volume disabled", [](plat::Object* o) { o->get<plat::BoxVolume>()->setEnabled(false); },
       true},
      {"object hidden", [](plat::Object* o) { o->setActive(false); }, false},
      {"object destroyed", [](plat::Object* o) { o->destroy(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s.box("socket", {0, 0, 0}, true, true);
    plat::Object* arm = s.box("dragArm", {3, 0, 0}, false, false);
    s.steps(2);
    EXPECT_TRUE(journal.empty());
    arm->localPosition = {0.9f, -0.9f, 0.5f};
    s.steps(5);
    c.end(arm);
    s.steps(1);
    EXPECT_EQ(journal, contact(4, c.armHearsExit));
    s.steps(3);
    EXPECT_EQ(journal, contact(4, c.armHearsExit));
  }
}

// A receiver that removes the volumes during the frame's last step: the exit comes at the
// end of that frame, before the volume is deleted, and the volume's own side hears it only
// while its components are still there.
TEST(Triggers, RemovalDuringAStepEndsTheContactAtTheEndOfTheFrame) {
  Scene s;
  plat::Object* seam = s.box("socket", {0, 0, 0}, true, true);
  plat::Object* arm = s.box("dragArm", {0, 0, 0}, false, false);
  seam->get<TriggerLog>()->onStay = [&](TriggerLog& self, plat::BoxVolume&) {
    self.remove();
    seam->get<plat::BoxVolume>()->remove();
  };
  s.steps(2);
  EXPECT_EQ(journal, (Journal{"socket:enter dragArm", "dragArm:enter socket", "socket:stay dragArm",
                              "dragArm:stay socket", "dragArm:exit socket"}));
  EXPECT_TRUE(s.world.service<plat::Physics>().inContact(*arm->get<plat::BoxVolume>(),
                                                         *arm->get<plat::BoxVolume>()) == false);
  s.steps(2);
  EXPECT_EQ(journal.size(), 5u);
}

TEST(Triggers, DisabledThenEnabledAgainEntersAgain) {
  Scene s;
  plat::Object* socket = s.box("socket", {0, 0, 0}, true, true);
  s.box("dragArm", {0.5f, 0, 0}, false, false);
  s.steps(1);
  socket->get<plat::BoxVolume>()->setEnabled(false);
  s.steps(2);
  socket->get<plat::BoxVolume>()->setEnabled(true);
  s.steps(1);
  EXPECT_EQ(journal,
            (Journal{"socket:enter dragArm", "dragArm:enter socket", "socket:exit dragArm",
                     "dragArm:exit socket", "socket:enter dragArm", "dragArm:enter socket"}));
}

// Which overlapping volumes form a pair, and who hears it.
TEST(Triggers, PairsNeedATriggerAndABodyAndReachOnlyEnabledComponents) {
  struct Case {
    const char* what;
    bool aTrigger, aBody, bTrigger, bBody;
    std::function<void(plat::Object*, plat::Object*)> setUp;
    Journal expected;  // after one step
  };
  const Journal both = {"a:enter b", "b:enter a"};
  const Case cases[] = {
      {"trigger with body", true, true, false, false, nullptr, both},
      {"body on the other side", true, false, false, true, nullptr, both},
      {"two triggers, once", true, true, true, true, nullptr, both},
      {"no trigger", false, true, false, true, nullptr, {}},
      {"no body", true, false, true, false, nullptr, {}},
      {"body removed",
       true,
       true,
       false,
       false,
       [](plat::Object* a, plat::Object*) { a->get<plat::Body>()->remove(); },
       {}},
      {"body disabled",
       true,
       true,
       false,
       false,
       [](plat::Object* a, plat::Object*) { a->get<plat::Body>()->setEnabled(false); },
       {}},
      {"receiver disabled",
       true,
       true,
       false,
       false,
       [](plat::Object*, plat::Object* b) { b->get<TriggerLog>()->setEnabled(false); },
       {"a:enter b"}},
      {"apart in depth",
       true,
       true,
       false,
       false,
       [](plat::Object*, plat::Object* b) { b->localPosition.z = 1.01f; },
       {}},
      {"faces touching", true, true, false, false,
       [](plat::Object*, plat::Object* b) {
         b->localPosition = {1, 0, 1};
       },
       both},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    plat::Object* a = s.box("a", {0, 0, 0}, c.aTrigger, c.aBody);
    plat::Object* b = s.box("b", {0.5f, 0, 0}, c.bTrigger, c.bBody);
    if (c.setUp) c.setUp(a, b);
    s.steps(1);
    EXPECT_EQ(journal, c.expected);
  }
}

TEST(Triggers, VolumesOfOneObjectNeverPair) {
  Scene s;
  plat::Object* o = s.box("a", {0, 0, 0}, true, true);
  auto* second = o->add<plat::BoxVolume>();
  second->size = {2, 2, 2};
  s.steps(2);
  EXPECT_TRUE(journal.empty());
}

// The welding shape: a seam counts its stays while the torch tip rests on it, keeps the
// count across a break, and every pair is told apart by the other volume.
TEST(Triggers, StaysCountedPerPairAcrossBreaks) {
  Scene s;
  s.box("seam", {0, 0, 0}, true, true);
  plat::Object* tip = s.box("torch_col", {0.2f, 0, 0}, true, false);
  plat::Object* handle = s.box("torch", {0.8f, 0, 0}, false, false);
  s.steps(10);
  tip->localPosition = {5, 0, 0};
  s.steps(3);
  tip->localPosition = {0, 0.5f, 0};
  s.steps(4);
  EXPECT_EQ(count("seam:enter torch_col"), 2);
  EXPECT_EQ(count("seam:stay torch_col"), 9 + 3);
  EXPECT_EQ(count("seam:exit torch_col"), 1);
  EXPECT_EQ(count("seam:enter torch"), 1);
  EXPECT_EQ(count("seam:stay torch"), 16);
  EXPECT_EQ(count("torch:stay seam"), 16);
  // torch and torch_col touch each other, but neither carries a Body.
  EXPECT_EQ(count("torch:enter torch_col"), 0);
  (void)handle;
}

}  // namespace
