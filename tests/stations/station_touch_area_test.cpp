// Touch areas a child's finger can find: the whole visible sprite, and never smaller than a
// tenth of what the camera shows.
#include <gtest/gtest.h>

#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "stations/common/TouchArea.h"
#include "tests/support/GameFixture.h"

namespace {

struct AreaCase {
  const char* what;
  plat::Vec2 sprite;      // draw size
  plat::Vec3 scale;       // the object's scale
  plat::Vec3 areaCenter;  // the area as set before (size 0: sized to the sprite)
  plat::Vec3 areaSize;
  float camera;                     // orthographic size: the view is twice that high
  plat::Vec3 wantCenter, wantSize;  // local
};

class TouchArea : public testing_support::GameFixture,
                  public ::testing::WithParamInterface<AreaCase> {};

TEST_P(TouchArea, CoversTheSpriteAndATenthOfTheView) {
  const AreaCase& c = GetParam();
  plat::Camera::main()->size = c.camera;
  plat::Object* o = w.create("part");
  o->localScale = c.scale;
  o->add<plat::Sprite>()->size = c.sprite;
  auto* area = o->add<plat::BoxVolume>();
  area->center = c.areaCenter;
  if (c.areaSize != plat::Vec3{}) area->size = c.areaSize;
  station::fitTouchArea(*o);
  EXPECT_NEAR(area->center.x, c.wantCenter.x, 1e-4f) << c.what;
  EXPECT_NEAR(area->center.y, c.wantCenter.y, 1e-4f) << c.what;
  EXPECT_NEAR(area->size.x, c.wantSize.x, 1e-4f) << c.what;
  EXPECT_NEAR(area->size.y, c.wantSize.y, 1e-4f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Station, TouchArea,
    ::testing::Values(
        AreaCase{"large part keeps its sprite box", {2, 1}, {1, 1, 1}, {}, {}, 5, {}, {2, 1, 0}},
        AreaCase{"tiny part grows to a tenth",
                 {0.7f, 0.2f},
                 {1, 1, 1},
                 {},
                 {},
                 2.4f,
                 {},
                 {0.7f, 0.48f, 0}},
        AreaCase{"scaled-down part grows in its own units",
                 {0.3f, 0.3f},
                 {0.5f, 0.5f, 1},
                 {},
                 {},
                 5,
                 {},
                 {2, 2, 0}},
        AreaCase{"handle-only area takes the head in too",
                 {1.6f, 2},
                 {1, 1, 1},
                 {0.5f, -0.8f, 0},
                 {0.6f, 1.6f, 0.5f},
                 5,
                 {0, -0.3f, 0},
                 {1.6f, 2.6f, 0}}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (ch == ' ' || ch == '-') ch = '_';
      return n;
    });

}  // namespace
