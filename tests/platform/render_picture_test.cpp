// The whole picture of a scene with turned, flipped, masked, see-through and clipped sprites,
// particles and text, in the world and on a canvas, against the picture committed under
// tests/fixtures/render/pictures. Changes to how the renderer talks to SDL (clipping, batching)
// must leave every pixel within one level per channel. TRUKKO_WRITE_PICTURES=1 writes the
// pictures anew instead of comparing.
#include <cstdlib>

#include "platform/host/Loop.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/TextLabel.h"
#include "tests/platform/render_fixture.h"

namespace render_test {
namespace {

struct PictureCase {
  const char* name;
  int width, height;
};

class ScenePicture : public ::testing::TestWithParam<PictureCase> {};

// The render demo after a few frames, with more sprites that turn, flip, stick out of the
// camera's picture and meet the mask.
void build(plat::World& world) {
  world.assetDir = std::string(TRUKKO_SOURCE_DIR) + "/tests/fixtures/render";
  world.log.setEcho(false);
  world.random.seed(7);
  ASSERT_TRUE(world.loadSceneNow("RenderDemo"));
  struct Extra {
    const char* name;
    plat::Vec3 at, turn;
    plat::Vec2 size;
    bool flipX, flipY;
    int mask;
    plat::Color color;
  };
  const Extra extras[] = {
      {"turnedInMask", {2.5f, 1.5f, 0}, {0, 0, 35}, {2, 1}, false, true, 1, {1, 0.5f, 0.2f, 0.7f}},
      {"turnedOutOfMask", {4.5f, 2.5f, 0}, {0, 0, -50}, {2.5f, 1}, true, false, 2, {0.3f, 1, 1, 1}},
      {"overTheLeftEdge", {-7.4f, 0, 0}, {0, 0, 10}, {1.5f, 3}, false, false, 0, {1, 1, 1, 0.5f}},
      {"overTheTop", {0, 4.8f, 0}, {0, 0, 0}, {3, 1}, true, true, 0, {0.9f, 0.2f, 0.9f, 1}},
      {"halfTurnedOverX", {-1, 1, 0}, {60, 0, 200}, {2, 2}, false, false, 0, {1, 1, 0, 0.9f}},
  };
  for (const Extra& e : extras) {
    plat::Object* o = world.create(e.name);
    o->localPosition = e.at;
    o->localRotation = e.turn;
    auto* s = o->add<plat::Sprite>();
    s->image = "tile";
    s->size = e.size;
    s->flipX = e.flipX;
    s->flipY = e.flipY;
    s->maskInteraction = e.mask;
    s->color = e.color;
    s->order = 3;
  }
  plat::Object* label = world.create("turnedLabel");
  label->localPosition = {-2, -1, 0};
  label->localRotation = {0, 0, 15};
  auto* t = label->add<plat::TextLabel>();
  t->text = "Hup!";
  t->size = 1;
  t->color = {0.2f, 0.9f, 0.4f, 0.8f};
  for (int i = 0; i < 5; ++i) plat::runFrame(world, 1.0f / 30, 1.0f / 30);
}

TEST_P(ScenePicture, EveryPixelMatchesThePictureMadeBefore) {
  const PictureCase& c = GetParam();
  plat::World world;
  build(world);
  plat::Offscreen target(c.width, c.height);
  ASSERT_TRUE(target.ok());
  target.draw(world);
  plat::Picture got = target.read();
  std::string path =
      std::string(TRUKKO_SOURCE_DIR) + "/tests/fixtures/render/pictures/" + c.name + ".png";
  if (std::getenv("TRUKKO_WRITE_PICTURES")) {
    ASSERT_TRUE(plat::savePng(got, path));
    return;
  }
  plat::Picture want = plat::loadPng(path);
  ASSERT_EQ(want.width, got.width) << path;
  ASSERT_EQ(want.height, got.height) << path;
  long off = 0;
  int firstX = -1, firstY = -1;
  for (size_t i = 0; i < got.rgba.size(); ++i)
    if (std::abs(int(got.rgba[i]) - int(want.rgba[i])) > 1) {
      if (off++ == 0) firstX = int(i / 4) % got.width, firstY = int(i / 4) / got.width;
    }
  EXPECT_EQ(off, 0) << c.name << ": first at " << firstX << "," << firstY;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScenePicture,
                         ::testing::Values(PictureCase{"demo960x640", 960, 640},
                                           PictureCase{"demoBars400x300", 400, 300},
                                           PictureCase{"demoBars640x300", 640, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace render_test
