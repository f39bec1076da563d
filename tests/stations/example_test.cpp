// The example station, the pattern for a new one: the part is offered once the loading cover
// is gone, with a touch area a child's finger finds, and placing it springs up "next".
#include "platform/physics/BoxVolume.h"
#include "stations/example/ExampleStation.h"
#include "stations/example/example_drag.h"
#include "tests/support/StationFixture.h"

namespace {

using testing_support::near;

class Example : public testing_support::StationFixture {
 protected:
  Example() {
    load(R"({"objects": [
      {"name": "ExampleStation", "components": [
        {"type": "ExampleStation", "loadingscene": "cover", "bar": "cover/bar"}]},
      {"name": "cover", "children": [
        {"name": "bar", "components": [{"type": "Sprite", "size": [0, 0.31]}]}]},
      {"name": "part1", "tag": "TruckParts", "position": [-4, -2.5, 0],
       "components": [{"type": "Sprite", "size": [0.4, 0.2]}]},
      {"name": "part1a", "position": [2.5, -0.5, 0],
       "components": [{"type": "Sprite", "size": [0.4, 0.2], "color": [1, 1, 1, 0]}]},
      {"name": "hit", "components": [{"type": "Particles"}]},
      {"name": "stars", "components": [{"type": "Particles"}]},
      {"name": "next", "scale": [0, 0, 0]}]})");
    frame();
  }
};

TEST_F(Example, ThePartWaitsForTheCoverThenTakesAFingerAndPlacingItRevealsNext) {
  plat::Object* cover = find("cover");
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->activeSelf());
  EXPECT_EQ(find("part1")->get<example_drag>(), nullptr);
  seconds(ExampleStation::kBarFull / ExampleStation::kBarSpeed + 0.1);
  EXPECT_FALSE(cover->activeSelf());
  plat::Object* part = find("part1");
  ASSERT_NE(part->get<example_drag>(), nullptr);
  // a part drawn smaller than a finger still takes a tenth of the visible height (1 of 10)
  auto* area = part->get<plat::BoxVolume>();
  ASSERT_NE(area, nullptr);
  EXPECT_GE(area->size.x, 1.0f);
  EXPECT_GE(area->size.y, 1.0f);
  down(part->position() + plat::Vec3{-0.4f, -0.4f, 0});  // off the sprite, inside the fitted area
  move(find("part1a")->position());
  frame();
  EXPECT_EQ(part->get<example_drag>(), nullptr);  // placed while the finger is still down
  up();
  seconds(1);
  EXPECT_TRUE(near(find("next")->localScale, {1, 1, 1}, 0.05f));
}

}  // namespace
