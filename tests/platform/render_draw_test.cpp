// What the renderer puts on the screen: draw order, colour and opacity, draw size and
// placement, the camera's viewport, and canvases.
#include "platform/render/Particles.h"
#include "platform/render/TextLabel.h"
#include "platform/view/Canvas.h"
#include "tests/platform/render_fixture.h"
#include "tests/support/CaseName.h"

namespace render_test {
namespace {

using plat::Color;
using plat::Vec2;
using plat::Vec3;

struct OrderCase {
  const char* what;
  int orderA;
  float zA;
  int orderB;
  float zB;
  bool aFirst;  // A comes first in scene order
  bool aOnTop;
};

class SpriteDrawOrder : public RenderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SpriteDrawOrder, OverlappingSpritesStackBySortingOrderThenDepthThenSceneOrder) {
  const OrderCase& c = GetParam();
  plat::Sprite *a, *b;
  if (c.aFirst) {
    a = sprite("a", {0, 0, c.zA}, {2, 2}, c.orderA, kRed);
    b = sprite("b", {0, 0, c.zB}, {2, 2}, c.orderB, kBlue);
  } else {
    b = sprite("b", {0, 0, c.zB}, {2, 2}, c.orderB, kBlue);
    a = sprite("a", {0, 0, c.zA}, {2, 2}, c.orderA, kRed);
  }
  (void)a, (void)b;
  EXPECT_TRUE(near(draw().at(150, 100), c.aOnTop ? kRed : kBlue)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteDrawOrder,
    ::testing::Values(OrderCase{"higher order later", 1, 0, 0, 0, true, true},
                      OrderCase{"higher order wins over scene order", 0, 0, 1, 0, false, false},
                      OrderCase{"order wins over depth", 2, 5, 1, 0, true, true},
                      OrderCase{"same order: nearer on top", 0, 0, 0, 1, true, true},
                      OrderCase{"same order: farther below", 0, 1, 0, 0, false, false},
                      OrderCase{"same order and depth: later on top", 0, 0, 0, 0, true, false},
                      OrderCase{"negative orders", -3, 0, -5, 0, false, true}),
    testing_support::NameBy<&OrderCase::what>{});

TEST_F(SpriteDrawOrder, ParticlesAndTextTakePartInTheSortingOrder) {
  sprite("below", {0, 0, 0}, {4, 4}, 0, kBlue);
  plat::Object* fx = world.create("fx");
  auto* p = fx->add<plat::Particles>();
  p->burst = 1;
  p->speed = 0;
  p->startSize = p->endSize = 2;
  p->startColor = kGreen;
  p->endColor = kWhite;
  p->order = 5;
  p->play();
  sprite("above", {1.5f, 0, 0}, {1, 4}, 10, kRed);
  plat::Object* label = world.create("label");
  label->localPosition = {-1.5f, 0, 0};
  auto* t = label->add<plat::TextLabel>();
  t->text = "\u2588";  // a full block: solid where the glyph is
  t->size = 3;
  t->order = 1;  // below the particle dot: hidden where it overlaps it
  plat::Picture pic = draw();
  EXPECT_TRUE(near(pic.at(150, 100), kGreen));  // the dot over the blue sprite
  EXPECT_TRUE(near(pic.at(180, 100), kRed));    // the red sprite over the dot
  EXPECT_TRUE(near(pic.at(150, 70), kBlue));    // outside the dot
  EXPECT_TRUE(near(pic.at(112, 100), kWhite));  // the text over the blue sprite
  EXPECT_TRUE(near(pic.at(138, 100), kGreen));  // the dot over the text
}

struct TintCase {
  const char* what;
  Color sprite;
  Color under;  // an opaque sprite below; black for none
  Color want;
};

class SpriteTint : public RenderTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(SpriteTint, ColourMultipliesTheImageAndOpacityBlendsOverWhatIsBelow) {
  const TintCase& c = GetParam();
  if (c.under.a > 0) sprite("under", {0, 0, 0}, {4, 4}, 0, c.under);
  sprite("top", {0, 0, 0}, {2, 2}, 1, c.sprite);
  EXPECT_TRUE(near(draw().at(150, 100), c.want, 0.02f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTint,
    ::testing::Values(
        TintCase{"opaque green", {0, 1, 0, 1}, {0, 0, 0, 0}, kGreen},
        TintCase{"half red over nothing", {1, 0, 0, 0.5f}, {0, 0, 0, 0}, {0.5f, 0, 0}},
        TintCase{"half red over blue", {1, 0, 0, 0.5f}, kBlue, {0.5f, 0, 0.5f}},
        TintCase{"see through", {1, 1, 1, 0}, kBlue, kBlue},
        TintCase{"grey covers blue", {0.5f, 0.5f, 0.5f, 1}, kBlue, {0.5f, 0.5f, 0.5f}}),
    testing_support::NameBy<&TintCase::what>{});

struct PlaceCase {
  const char* what;
  Vec3 at, rotation, scale;
  Vec2 size, pivot;
  int x0, y0, x1, y1;  // the lit pixel box, end exclusive
};

class SpritePlacement : public RenderTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SpritePlacement, TheImageStretchesToDrawSizeTimesScaleAroundItsPivot) {
  const PlaceCase& c = GetParam();
  plat::Sprite* s = sprite("s", c.at, c.size);
  s->pivot = c.pivot;
  s->object().localRotation = c.rotation;
  s->object().localScale = c.scale;
  plat::Picture pic = draw();
  int my = (c.y0 + c.y1) / 2, mx = (c.x0 + c.x1) / 2;
  EXPECT_TRUE(near(pic.at(c.x0 + 1, c.y0 + 1), kWhite)) << c.what;
  EXPECT_TRUE(near(pic.at(c.x1 - 2, c.y1 - 2), kWhite)) << c.what;
  EXPECT_TRUE(near(pic.at(c.x0 - 2, my), kBlack)) << c.what;
  EXPECT_TRUE(near(pic.at(c.x1 + 1, my), kBlack)) << c.what;
  EXPECT_TRUE(near(pic.at(mx, c.y0 - 2), kBlack)) << c.what;
  EXPECT_TRUE(near(pic.at(mx, c.y1 + 1), kBlack)) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePlacement,
    ::testing::Values(
        //        what                  at         rotation    scale       size    pivot     lit box
        PlaceCase{"centred",            {0, 0, 0}, {},         {1, 1, 1},  {2, 1}, {0.5f, 0.5f}, 130, 90, 170, 110},
        PlaceCase{"moved and scaled",   {1, 1, 0}, {},         {1, 2, 1},  {2, 1}, {0.5f, 0.5f}, 150, 60, 190, 100},
        PlaceCase{"turned a quarter",   {0, 0, 0}, {0, 0, 90}, {1, 1, 1},  {2, 1}, {0.5f, 0.5f}, 140, 80, 160, 120},
        PlaceCase{"left pivot grows right", {0, 0, 0}, {},     {1, 1, 1},  {3, 1}, {0, 0.5f},    150, 90, 210, 110},
        PlaceCase{"mirrored by a negative scale", {0, 0, 0}, {}, {-1, 1, 1}, {3, 1}, {0, 0.5f},  90, 90, 150, 110}), testing_support::NameBy<&PlaceCase::what>{});
// clang-format on

TEST_F(SpritePlacement, TurningAboutZTurnsCounterClockwiseOnTheScreen) {
  // A tall bar with its pivot at the bottom, turned 90 degrees, points to the left.
  plat::Sprite* s = sprite("s", {0, 0, 0}, {0.5f, 3});
  s->pivot = {0.5f, 0};
  s->object().localRotation = {0, 0, 90};
  plat::Picture pic = draw();
  EXPECT_TRUE(near(pic.at(110, 100), kWhite));
  EXPECT_TRUE(near(pic.at(190, 100), kBlack));
}

TEST_F(RenderTest, TheViewportKeepsTheCameraShapeWithBlackBarsAndClipsTheWorld) {
  camera->background = kGreen;
  sprite("huge", {0, 3, 0}, {40, 2}, 0, kRed);
  plat::Picture pic = draw(400, 200);  // 2:1 screen, 3:2 picture: 50-pixel bars left and right
  EXPECT_TRUE(near(pic.at(25, 100), kBlack));
  EXPECT_TRUE(near(pic.at(375, 100), kBlack));
  EXPECT_TRUE(near(pic.at(25, 40), kBlack));  // the red sprite stops at the bar
  EXPECT_TRUE(near(pic.at(60, 40), kRed));
  EXPECT_TRUE(near(pic.at(60, 100), kGreen));
  EXPECT_TRUE(near(pic.at(345, 150), kGreen));
}

TEST_F(RenderTest, InactiveObjectsAndDisabledSpritesAreNotDrawn) {
  camera->background = kBlue;
  sprite("hidden", {-2, 0, 0}, {1, 1})->object().setActive(false);
  sprite("off", {2, 0, 0}, {1, 1})->setEnabled(false);
  plat::Object* parent = world.create("parent");
  parent->setActive(false);
  sprite("child", {0, 0, 0}, {1, 1})->object().setParent(parent);
  plat::Picture pic = draw();
  for (int x : {110, 150, 190}) EXPECT_TRUE(near(pic.at(x, 100), kBlue)) << x;
}

TEST_F(RenderTest, CanvasItemsAreScreenSpaceInReferencePixelsAboveTheWorld) {
  sprite("world", {0, 0, 0}, {12, 12}, 1000, kRed);
  camera->object().localPosition = {3, 2, -10};  // the camera moves; the canvas does not
  plat::Object* ui = world.create("ui");
  ui->localPosition = {40, 40, 0};  // the canvas object's own place does not matter
  ui->add<plat::Canvas>();
  plat::Object* button = world.create("button", ui);
  button->localPosition = {192, 0, 0};
  auto* s = button->add<plat::Sprite>();
  s->image = "white";
  s->size = {192, 108};
  s->color = kBlue;
  // 960 x 540 is half of 1920 x 1080: the sprite is 96 x 54 pixels, 96 right of the centre.
  plat::Picture pic = draw(960, 540);
  EXPECT_TRUE(near(pic.at(480 + 96, 270), kBlue));
  EXPECT_TRUE(near(pic.at(480 + 96 - 46, 270 - 25), kBlue));
  EXPECT_TRUE(near(pic.at(480 + 96 - 50, 270), kRed));
  EXPECT_TRUE(near(pic.at(480 + 96, 270 + 29), kRed));
}

TEST_F(RenderTest, CanvasesStackByTheirOrder) {
  for (auto [name, order, color] : {std::tuple{"top", 2, kRed}, std::tuple{"bottom", 1, kBlue}}) {
    plat::Object* ui = world.create(name);
    ui->add<plat::Canvas>()->order = order;
    auto* s = world.create(std::string(name) + "Sprite", ui)->add<plat::Sprite>();
    s->image = "white";
    s->size = {400, 400};
    s->color = color;
    s->order = order == 1 ? 100 : 0;  // sprite orders do not cross canvases
  }
  EXPECT_TRUE(near(draw(960, 540).at(480, 270), kRed));
}

TEST_F(RenderTest, APortraitScreenUsesTheTransposedReference) {
  plat::Canvas c;
  EXPECT_FLOAT_EQ(c.scaleFor(960, 540), 0.5f);
  EXPECT_FLOAT_EQ(c.scaleFor(540, 960), 0.5f);
  EXPECT_FLOAT_EQ(c.scaleFor(960, 960), 0.5f);  // fits the wider side
  EXPECT_FLOAT_EQ(c.scaleFor(3840, 2160), 2.0f);
}

TEST_F(RenderTest, ALandscapeOnlyCanvasFitsItsLandscapeReferenceOnAPortraitScreen) {
  plat::Canvas c;
  c.turns = false;
  EXPECT_FLOAT_EQ(c.scaleFor(960, 540), 0.5f);
  EXPECT_FLOAT_EQ(c.scaleFor(540, 960), 540.0f / 1920);  // all of its width across the screen
}

}  // namespace
}  // namespace render_test
