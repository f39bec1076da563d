#include <gtest/gtest.h>

#include "tests/platform/input_fixture.h"
#include "tests/support/CaseName.h"

using plat::Vec2;
using plat::Vec3;

namespace {

struct ScreenCase {
  const char* name;
  int w, h;
  // Where the picture (aspect 1.5) must sit: bars left/right or above/below.
  float vx, vy, vw, vh;
};

const ScreenCase kScreens[] = {
    {"same shape", 960, 640, 0, 0, 960, 640},
    {"wide, bars left and right", 1280, 640, 160, 0, 960, 640},
    {"tall, bars above and below", 960, 960, 0, 160, 960, 640},
    {"odd sizes", 1001, 333, 250.75f, 0, 499.5f, 333},
};

class CameraScreens : public ::testing::TestWithParam<ScreenCase> {};

// The visible rectangle's corners land on the picture's corners, and points map back and
// forth through moves and zooms of the camera.
TEST_P(CameraScreens, CornersAndRoundTripsThroughMovesAndZooms) {
  const ScreenCase& sc = GetParam();
  SCOPED_TRACE(sc.name);
  input_test::Scene s;
  s.setScreen(sc.w, sc.h);
  plat::Camera::Rect v = s.camera->viewport();
  EXPECT_NEAR(v.x, sc.vx, 1e-3);
  EXPECT_NEAR(v.y, sc.vy, 1e-3);
  EXPECT_NEAR(v.w, sc.vw, 1e-3);
  EXPECT_NEAR(v.h, sc.vh, 1e-3);

  struct View {
    Vec3 position;
    float size;
  };
  const View views[] = {
      {{0, 0, -10}, 5}, {{3.5f, -2, -10}, 5}, {{3.5f, -2, -10}, 2.5f}, {{-40, 12, -3}, 7.25f}};
  for (const View& view : views) {
    s.camera->object().localPosition = view.position;
    s.camera->size = view.size;
    plat::Bounds b = s.camera->visibleBounds();
    Vec2 topLeft = s.camera->worldToScreen({b.min.x, b.max.y, 0});
    Vec2 bottomRight = s.camera->worldToScreen({b.max.x, b.min.y, 0});
    EXPECT_NEAR(topLeft.x, v.x, 1e-3);
    EXPECT_NEAR(topLeft.y, v.y, 1e-3);
    EXPECT_NEAR(bottomRight.x, v.x + v.w, 1e-3);
    EXPECT_NEAR(bottomRight.y, v.y + v.h, 1e-3);
    // The screen's centre is the camera's line of sight.
    Vec3 mid = s.camera->screenToWorld({sc.w / 2.0f, sc.h / 2.0f});
    EXPECT_NEAR(mid.x, view.position.x, 1e-4);
    EXPECT_NEAR(mid.y, view.position.y, 1e-4);
    EXPECT_NEAR(s.camera->pixelsPerUnit(), v.h / (2 * view.size), 1e-3);
    for (Vec2 p : {Vec2{0, 0}, Vec2{17.5f, 3}, Vec2{float(sc.w), float(sc.h)},
                   Vec2{sc.w * 0.3f, sc.h * 0.9f}}) {
      Vec3 w = s.camera->screenToWorld(p, 2);
      EXPECT_FLOAT_EQ(w.z, view.position.z + 2);
      Vec2 back = s.camera->worldToScreen(w);
      EXPECT_NEAR(back.x, p.x, 1e-3);
      EXPECT_NEAR(back.y, p.y, 1e-3);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraScreens, ::testing::ValuesIn(kScreens),
                         testing_support::NameBy<&ScreenCase::name>{});

TEST(Camera, MoveShiftsThePictureAndZoomScalesItAboutTheCentre) {
  input_test::Scene s;
  s.setScreen(1280, 640);  // bars of 160 pixels on both sides
  Vec3 p{2, 1, 0};
  // Size 5 on 640 pixels: 64 pixels per unit, the centre at (640, 320).
  Vec2 at = s.camera->worldToScreen(p);
  EXPECT_NEAR(at.x, 640 + 2 * 64, 1e-3);
  EXPECT_NEAR(at.y, 320 - 1 * 64, 1e-3);
  s.camera->object().localPosition = {1, 0, -10};
  at = s.camera->worldToScreen(p);
  EXPECT_NEAR(at.x, 640 + 64, 1e-3);
  s.camera->size = 10;  // zoomed out: half as many pixels per unit
  at = s.camera->worldToScreen(p);
  EXPECT_NEAR(at.x, 640 + 32, 1e-3);
  EXPECT_NEAR(at.y, 320 - 32, 1e-3);
}

TEST(Camera, ParentedCameraUsesItsWorldPosition) {
  input_test::Scene s;
  plat::Object* rig = s.world.create("rig");
  rig->localPosition = {4, 4, 0};
  s.camera->object().setParent(rig, false);
  Vec3 mid = s.camera->screenToWorld({480, 320});
  EXPECT_NEAR(mid.x, 4, 1e-5);
  EXPECT_NEAR(mid.y, 4, 1e-5);
  EXPECT_NEAR(mid.z, -10, 1e-5);
}

// What the finger presses is what is shown under it: the press lands on an area through any
// screen shape, camera place and zoom, and a press on the bars next to it hits nothing.
TEST(Camera, PressesLandOnTheAreaShownUnderTheFinger) {
  struct Case {
    int w, h;
    Vec3 camera;
    float size;
  };
  const Case cases[] = {{1280, 640, {0, 0, -10}, 5},
                        {960, 960, {0, 0, -10}, 5},
                        {1280, 640, {6, -1, -10}, 5},
                        {960, 960, {6, -1, -10}, 2}};
  for (const Case& c : cases) {
    input_test::Scene s;
    s.setScreen(c.w, c.h);
    s.camera->object().localPosition = c.camera;
    s.camera->size = c.size;
    // An area on the right edge of the picture, half of it outside.
    plat::Bounds view = s.camera->visibleBounds();
    plat::Object* edge = s.area("edge", {view.max.x, c.camera.y, 0}, {0.5f, 0.5f, 0.2f});
    s.down({view.max.x - 0.2f, c.camera.y, 0});
    EXPECT_EQ(s.pressed(), edge->get<plat::BoxVolume>());
    s.up();
    // In the bar (or off the screen) right of the picture, beyond the area's half.
    plat::Vec2 beyond = s.camera->worldToScreen({view.max.x + 0.3f, c.camera.y, 0});
    s.input().pointerDown(beyond);
    s.frame();
    EXPECT_EQ(s.pressed(), nullptr);
    s.up();
  }
}

}  // namespace
