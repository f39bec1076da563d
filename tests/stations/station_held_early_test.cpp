// Every drag component with a finger that was already down when it arrived: the finger is
// ignored until it lifts, so the part neither follows it nor jumps to a home it never took,
// and the next press drags it as usual.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/physics/BoxVolume.h"
#include "stations/chassis/Drag.h"
#include "stations/chassis/frontparts_drag.h"
#include "stations/chassis/weld_drag.h"
#include "stations/engine/engine_drag.h"
#include "stations/example/example_drag.h"
#include "stations/interior/interiror_drag.h"
#include "stations/paint/paintmachine.h"
#include "tests/support/StationFixture.h"

namespace {

using plat::Vec3;

struct Arrival {
  const char* drag;
  const char* tag;  // routes the part in the drags that look at it
  std::function<void(plat::Object&)> attach;
};

void PrintTo(const Arrival& a, std::ostream* os) {
  *os << a.drag;
}

template <class C>
std::function<void(plat::Object&)> attach() {
  return [](plat::Object& o) { o.add<C>(); };
}

class HeldEarly : public testing_support::StationFixture,
                  public ::testing::WithParamInterface<Arrival> {};

TEST_P(HeldEarly, AFingerDownBeforeTheDragArrivesIsIgnoredUntilItLifts) {
  // On the spray machine's track, so that even the machine could follow the finger there.
  const Vec3 home{2.5f, -2.29f, 0};
  load(R"({"objects": [
    {"name": "part1", "position": [2.5, -2.29, 0], "components": [
      {"type": "Sprite", "size": [1, 1]}, {"type": "BoxVolume", "size": [1, 1, 0.2]}]},
    {"name": "part1a", "position": [-6, 4, 0], "components": [{"type": "Sprite"}]}]})");
  plat::Object* part = find("part1");
  part->tag = GetParam().tag;
  down(home);
  GetParam().attach(*part);
  frame();
  move(home + Vec3{0.6f, 0.4f, 0});
  move(home + Vec3{1.2f, 0.8f, 0});
  up();
  EXPECT_TRUE(testing_support::near(part->position(), home));
  // The next press is a press like any other: the part follows the finger.
  down(home);
  move(home + Vec3{0.6f, 0, 0});
  EXPECT_FALSE(testing_support::near(part->position(), home));
}

INSTANTIATE_TEST_SUITE_P(
    EveryDrag, HeldEarly,
    ::testing::Values(Arrival{"Drag", "", attach<Drag>()},
                      Arrival{"frontparts_drag", "EngineParts", attach<frontparts_drag>()},
                      Arrival{"weld_drag", "", attach<weld_drag>()},
                      Arrival{"engine_drag", "EngineParts", attach<engine_drag>()},
                      Arrival{"interiror_drag", "InteriorParts", attach<interiror_drag>()},
                      Arrival{"paintmachine", "", attach<paintmachine>()},
                      Arrival{"example_drag", "", attach<example_drag>()}),
    [](const auto& info) { return std::string(info.param.drag); });

}  // namespace
