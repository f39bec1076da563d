// Sprites drawn through a shared material: its texture offset slides the picture inside the
// sprite's rectangle, wrapping around, for every sprite of that material at once.
#include "platform/render/Materials.h"
#include "platform/render/OffsetPieces.h"
#include "tests/platform/render_fixture.h"
#include "tests/support/CaseName.h"

namespace render_test {
namespace {

using plat::Color;
using plat::Vec2;
using plat::Vec3;

// 20 x 20: red top-left, green top-right, blue bottom-left, white bottom-right.
const char* kQuarters =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
    "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
    "<rect x=\"10\" width=\"10\" height=\"10\" fill=\"#00ff00\"/>"
    "<rect y=\"10\" width=\"10\" height=\"10\" fill=\"#0000ff\"/>"
    "<rect x=\"10\" y=\"10\" width=\"10\" height=\"10\" fill=\"#ffffff\"/></svg>";

// 20 x 10: red left half, blue right half.
const char* kHalves =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
    "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
    "<rect x=\"10\" width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>";

struct MaterialTest : RenderTest {
  MaterialTest() {
    assets.write("images/quarters.svg", kQuarters);
    assets.write("images/halves.svg", kHalves);
  }
  plat::Materials& materials() { return world.service<plat::Materials>(); }
  // A 4 x 2 sprite of the two halves (80 x 40 pixels) centred at `at`.
  plat::Sprite* halves(const char* name, Vec3 at, const char* material) {
    plat::Sprite* s = sprite(name, at, {4, 2}, 0, kWhite, "halves");
    s->material = material;
    return s;
  }
};

struct SlideCase {
  const char* what;
  Vec2 offset;
  bool flipX;
  float turn;  // degrees about z
  Color topLeft, topRight, bottomLeft, bottomRight;
};

class MaterialSlide : public MaterialTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(MaterialSlide, TheOffsetSlidesThePictureAndWrapsItAround) {
  const SlideCase& c = GetParam();
  // 4 x 4 units: 80 x 80 pixels from (110, 60); quarter centres 20 pixels in from the edges.
  plat::Sprite* s = sprite("s", {0, 0, 0}, {4, 4}, 0, kWhite, "quarters");
  s->material = "belt";
  s->flipX = c.flipX;
  s->object().localRotation = {0, 0, c.turn};
  materials().setOffset("belt", c.offset);
  plat::Picture pic = draw();
  EXPECT_TRUE(near(pic.at(130, 80), c.topLeft)) << c.what << " top left";
  EXPECT_TRUE(near(pic.at(170, 80), c.topRight)) << c.what << " top right";
  EXPECT_TRUE(near(pic.at(130, 120), c.bottomLeft)) << c.what << " bottom left";
  EXPECT_TRUE(near(pic.at(170, 120), c.bottomRight)) << c.what << " bottom right";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialSlide,
    ::testing::Values(
        //        what                        offset       flipX  turn  TL      TR      BL      BR
        SlideCase{"no offset",                {0, 0},      false, 0,    kRed,   kGreen, kBlue,  kWhite},
        SlideCase{"half across",              {0.5f, 0},   false, 0,    kGreen, kRed,   kWhite, kBlue},
        SlideCase{"whole widths wrap",        {1.5f, 0},   false, 0,    kGreen, kRed,   kWhite, kBlue},
        SlideCase{"negative wraps too",       {-0.5f, 2},  false, 0,    kGreen, kRed,   kWhite, kBlue},
        SlideCase{"half up: v points up",     {0, 0.5f},   false, 0,    kBlue,  kWhite, kRed,   kGreen},
        SlideCase{"both: four pieces",        {0.5f, 0.5f},false, 0,    kWhite, kBlue,  kGreen, kRed},
        SlideCase{"flipped: mirrored whole",  {0.5f, 0},   true,  0,    kRed,   kGreen, kBlue,  kWhite},
        SlideCase{"turned half a turn",       {0.5f, 0},   false, 180,  kBlue,  kWhite, kRed,   kGreen}), testing_support::NameBy<&SlideCase::what>{});
// clang-format on

TEST_F(MaterialTest, HalfAnOffsetShowsTheRightHalfOnTheLeftHalf) {
  halves("s", {0.03f, 0, 0}, "road");  // pixels 110.6..190.6 x 80..120
  materials().setOffset("road", {0.5f, 0});
  plat::Picture pic = draw();
  for (int x : {112, 130, 148}) EXPECT_TRUE(near(pic.at(x, 100), kBlue)) << x;
  for (int x : {152, 170, 188}) EXPECT_TRUE(near(pic.at(x, 100), kRed)) << x;
  for (int x = 111; x < 190; ++x)  // the pieces meet without a gap
    EXPECT_FALSE(near(pic.at(x, 100), kBlack)) << x;
  EXPECT_TRUE(near(pic.at(108, 100), kBlack));  // nothing spills out of the rectangle
  EXPECT_TRUE(near(pic.at(191, 100), kBlack));
}

TEST_F(MaterialTest, SpritesOfOneMaterialSlideTogetherAndOthersStayPut) {
  halves("a", {0, 2.5f, 0}, "road");
  halves("b", {0, -2.5f, 0}, "road");
  halves("plain", {0, 0, 0}, "");
  halves("other", {-5, 0, 0}, "sky");
  materials().setOffset("road", {0.25f, 0});  // quarter-width pieces: left, red right, left
  plat::Picture before = draw();
  materials().setOffset("road", {0.5f, 0});
  plat::Picture after = draw();
  for (int y : {50, 150}) {  // a and b
    EXPECT_TRUE(near(before.at(120, y), kRed)) << y;
    EXPECT_TRUE(near(before.at(140, y), kBlue)) << y;
    EXPECT_TRUE(near(before.at(180, y), kRed)) << y;
    EXPECT_TRUE(near(after.at(120, y), kBlue)) << y;
    EXPECT_TRUE(near(after.at(180, y), kRed)) << y;
  }
  for (const plat::Picture* pic : {&before, &after}) {
    EXPECT_TRUE(near(pic->at(120, 100), kRed));  // without a material: as it is
    EXPECT_TRUE(near(pic->at(180, 100), kBlue));
    EXPECT_TRUE(near(pic->at(20, 100), kRed));  // another material: its own offset (none)
  }
  EXPECT_EQ(materials().offset("sky"), (Vec2{0, 0}));
}

struct PieceCase {
  const char* what;
  Vec2 offset;
  int count;
  plat::PixelRect first;
  float split;  // where the first piece ends across (x1) and down (y1)
};

class MaterialPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(MaterialPieces, SplitOnWholeTexturePixels) {
  const PieceCase& c = GetParam();
  plat::OffsetPieces p = plat::offsetPieces(40, 40, c.offset);
  ASSERT_EQ(p.count, c.count);
  EXPECT_EQ(p.piece[0].src, c.first);
  EXPECT_FLOAT_EQ(p.piece[0].x1, c.split);
  int area = 0;
  for (int i = 0; i < p.count; ++i) area += p.piece[i].src.w * p.piece[i].src.h;
  EXPECT_EQ(area, 40 * 40);  // every texture pixel once
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialPieces,
    ::testing::Values(PieceCase{"no offset", {0, 0}, 1, {0, 0, 40, 40}, 1},
                      PieceCase{"whole turns", {3, -1}, 1, {0, 0, 40, 40}, 1},
                      PieceCase{"a quarter across", {0.25f, 0}, 2, {10, 0, 30, 40}, 0.75f},
                      PieceCase{"less than a pixel", {0.001f, 0}, 1, {0, 0, 40, 40}, 1},
                      PieceCase{
                          "half across a quarter down", {0.5f, 0.25f}, 4, {20, 30, 20, 10}, 0.5f}),
    testing_support::NameBy<&PieceCase::what>{});

}  // namespace
}  // namespace render_test
