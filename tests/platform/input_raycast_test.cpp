#include <gtest/gtest.h>

#include "platform/input/Raycast.h"
#include "platform/view/Canvas.h"
#include "tests/platform/input_fixture.h"

using plat::Vec3;

namespace {

// Distances run along z from the camera (at z = -10) to where the ray enters a box.
TEST(Raycast, NearestHitWithItsDistanceWithinTheLimit) {
  input_test::Scene s;
  plat::Object* back = s.area("back", {0, 0, 0}, {4, 4, 1});
  plat::Object* front = s.area("front", {1, 0, -2}, {1, 1, 1});
  front->get<plat::BoxVolume>()->isTrigger = true;  // trigger volumes are hit too
  auto hit = plat::raycast(*s.camera, s.screenOf({1, 0, 0}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->volume, front->get<plat::BoxVolume>());
  EXPECT_NEAR(hit->distance, 7.5f, 1e-4);
  // Nothing up to just short of the front box, then the front box itself.
  EXPECT_FALSE(plat::raycast(*s.camera, s.screenOf({1, 0, 0}), 7.49f));
  EXPECT_TRUE(plat::raycast(*s.camera, s.screenOf({1, 0, 0}), 7.5f));
  // The one volume on its own, whatever lies in front of it.
  auto d = plat::raycastVolume(*s.camera, s.screenOf({1, 0, 0}), *back->get<plat::BoxVolume>());
  ASSERT_TRUE(d);
  EXPECT_NEAR(*d, 9.5f, 1e-4);
  EXPECT_FALSE(
      plat::raycastVolume(*s.camera, s.screenOf({3, 0, 0}), *back->get<plat::BoxVolume>()));
  back->get<plat::BoxVolume>()->setEnabled(false);
  EXPECT_FALSE(
      plat::raycastVolume(*s.camera, s.screenOf({1, 0, 0}), *back->get<plat::BoxVolume>()));
}

// The touch area follows the object's transform: centre offset, world scale and turn.
TEST(Raycast, AreaFollowsCentreScaleAndTurn) {
  input_test::Scene s;
  plat::Object* parent = s.world.create("parent");
  parent->localScale = {2, 2, 1};
  parent->localRotation = {0, 0, 45};
  plat::Object* o = s.world.create("bar", parent);
  auto* v = o->add<plat::BoxVolume>();
  v->center = {1, 0, 0};
  v->size = {2, 0.2f, 0.2f};  // in world: 4 long, 0.4 thick, centred 2 units up the diagonal
  struct Probe {
    Vec3 at;
    bool hit;
  };
  const float r = 0.70710678f;
  const Probe probes[] = {{{2 * r, 2 * r, 0}, true},
                          {{3.9f * r, 3.9f * r, 0}, true},
                          {{4.1f * r, 4.1f * r, 0}, false},
                          {{2, 0, 0}, false},
                          {{2 * r - 0.15f * r, 2 * r + 0.15f * r, 0}, true},
                          {{2 * r - 0.25f * r, 2 * r + 0.25f * r, 0}, false}};
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.at.x << ", " << p.at.y);
    EXPECT_EQ(plat::raycastVolume(*s.camera, s.screenOf(p.at), *v).has_value(), p.hit);
  }
}

TEST(Raycast, BoxesBehindTheCameraAreMissedAndOneAroundItIsHitAtOnce) {
  input_test::Scene s;
  s.area("behind", {0, 0, -12}, {1, 1, 1});
  plat::Object* around = s.area("around", {0, 0, -10.2f}, {1, 1, 1});
  auto hit = plat::raycast(*s.camera, s.screenOf({0, 0, 0}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->volume, around->get<plat::BoxVolume>());
  EXPECT_EQ(hit->distance, 0);
}

// An area with no width or no height (a button waiting at scale 0) takes no hit, not even
// exactly at its centre, whether asked alone or among all volumes.
TEST(Raycast, AreaWithoutExtentTakesNoHit) {
  struct Case {
    Vec3 scale, size;
    bool hit;
  };
  const Case cases[] = {{{0, 0, 1}, {1, 1, 0.2f}, false}, {{0, 1, 1}, {1, 1, 0.2f}, false},
                        {{1, 0, 1}, {1, 1, 0.2f}, false}, {{1, 1, 1}, {0, 1, 0.2f}, false},
                        {{1, 1, 1}, {1, 0, 0.2f}, false}, {{1, 1, 0}, {1, 1, 0.2f}, true},
                        {{1, 1, 1}, {1, 1, 0}, true},     {{0.01f, 0.01f, 1}, {1, 1, 0.2f}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale.x << "," << c.scale.y << "," << c.scale.z
                                    << " size " << c.size.x << "," << c.size.y << "," << c.size.z);
    input_test::Scene s;
    plat::Object* o = s.area("next", {2, 1, 0}, c.size);
    o->localScale = c.scale;
    auto* v = o->get<plat::BoxVolume>();
    EXPECT_EQ(plat::raycastVolume(*s.camera, s.screenOf({2, 1, 0}), *v).has_value(), c.hit);
    auto hit = plat::raycast(*s.camera, s.screenOf({2, 1, 0}));
    EXPECT_EQ(hit.has_value(), c.hit);
  }
}

TEST(Raycast, EqualDistancesGoToTheFirstAdded) {
  input_test::Scene s;
  plat::Object* first = s.area("first", {0, 0, 0});
  s.area("second", {0.2f, 0, 0});
  auto hit = plat::raycast(*s.camera, s.screenOf({0.1f, 0, 0}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->volume, first->get<plat::BoxVolume>());
}

// On a canvas with a large order (an ad's layer is at 30000) a key lying 1 unit in front of a
// full-screen veil is still told from it, and a later canvas lies in front of an earlier one.
TEST(Raycast, CanvasesWithLargeOrdersStillTellDepthsApart) {
  input_test::Scene s;
  for (int order : {30000, 30001}) {
    plat::Object* layer = s.world.create(order == 30000 ? "ads" : "popup");
    layer->add<plat::Canvas>()->order = order;
  }
  plat::Object* ads = s.world.find("ads");
  plat::Object* popup = s.world.find("popup");
  plat::Object* adVeil = s.world.create("adVeil", ads);
  adVeil->add<plat::BoxVolume>()->size = {4000, 4000, 0.2f};
  plat::Object* veil = s.world.create("veil", popup);
  veil->localPosition = {0, 0, 1};
  veil->add<plat::BoxVolume>()->size = {4000, 4000, 0.2f};
  plat::Object* key = s.world.create("key", popup);
  key->add<plat::BoxVolume>()->size = {200, 200, 0.2f};
  plat::Vec2 centre{480, 320};
  auto hit = plat::raycast(*s.camera, centre);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->volume, key->get<plat::BoxVolume>());
  auto d = plat::raycastVolume(*s.camera, centre, *key->get<plat::BoxVolume>());
  ASSERT_TRUE(d);
  EXPECT_FALSE(plat::raycast(*s.camera, centre, *d - 0.01f));  // nothing in front of the key
  hit = plat::raycast(*s.camera, {10, 10});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->volume, veil->get<plat::BoxVolume>());
}

}  // namespace
