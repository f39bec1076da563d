// Text labels: DejaVu Sans at a size in world units, coloured, aligned on their anchor.
#include "platform/render/TextLabel.h"
#include "tests/platform/render_fixture.h"
#include "tests/support/CaseName.h"

namespace render_test {
namespace {

// The lit columns of row band [y0, y1): first and last, or -1 when none.
std::pair<int, int> litColumns(const plat::Picture& pic, int y0, int y1, plat::Color want) {
  int first = -1, last = -1;
  // Columns run left to right, so the first match fixes `first` and each later one pushes `last`
  // on. One matching pixel settles a column. The tolerance of 0.1 a channel leaves out edge pixels
  // blended far from the wanted colour.
  for (int x = 0; x < pic.width; ++x)
    for (int y = y0; y < y1; ++y)
      if (plat::Color c = pic.at(x, y); std::abs(c.r - want.r) < 0.1f &&
                                        std::abs(c.g - want.g) < 0.1f &&
                                        std::abs(c.b - want.b) < 0.1f) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

struct AlignCase {
  const char* alignment;
  // Pixel columns, both ends included. The ranges are loose enough for glyph side gaps and small
  // differences in width.
  int minFirst, maxFirst, minLast, maxLast;  // where the text may start and end
};

class TextAlignment : public RenderTest, public ::testing::WithParamInterface<AlignCase> {};

// The label stays at its default position, and the cases put that anchor at column 150:
// left-aligned text starts there, right-aligned text ends there, and centred text lies on both
// sides. A label that draws nothing gives -1 and fails the lower bounds.
TEST_P(TextAlignment, TheAnchorIsTheStartTheMiddleOrTheEnd) {
  const AlignCase& c = GetParam();
  auto* t = world.create("label")->add<plat::TextLabel>();
  t->text = "HHHH";
  t->size = 1;  // 20 pixels: four H about 60 pixels wide
  t->color = kGreen;
  t->alignment = c.alignment;
  plat::Picture pic = draw();
  auto [first, last] = litColumns(pic, 90, 110, kGreen);
  EXPECT_GE(first, c.minFirst) << c.alignment;
  EXPECT_LE(first, c.maxFirst) << c.alignment;
  EXPECT_GE(last, c.minLast) << c.alignment;
  EXPECT_LE(last, c.maxLast) << c.alignment;
  // The text is about 20 pixels high around row 100, so the rows above 80 and from 120 down must
  // hold no green.
  EXPECT_EQ(litColumns(pic, 0, 80, kGreen).first, -1) << "centred vertically";
  EXPECT_EQ(litColumns(pic, 120, 200, kGreen).first, -1) << "centred vertically";
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignment,
                         ::testing::Values(AlignCase{"left", 150, 155, 195, 220},
                                           AlignCase{"center", 115, 130, 170, 185},
                                           AlignCase{"right", 80, 105, 145, 150}),
                         testing_support::NameBy<&AlignCase::alignment>{});

TEST_F(RenderTest, TextGrowsWithItsSizeAndScaleAndBoldIsWider) {
  // Builds the scene afresh for each measurement, camera included, since that is destroyed with
  // the rest. The frame is ended before new objects are made, so the old label is not measured
  // along with the new one.
  auto width = [&](float size, float scale, bool bold) {
    plat::World& w = world;
    for (auto& o : w.objects()) o->destroy();
    w.endFrame();
    plat::Object* cam = w.create("Main Camera");
    cam->localPosition = {0, 0, -10};
    cam->add<plat::Camera>()->background = kBlack;
    plat::Object* o = w.create("label");
    o->localScale = {scale, scale, 1};
    auto* t = o->add<plat::TextLabel>();
    t->text = "Trukko";
    t->size = size;
    t->bold = bold;
    // No colour is set on the label, so this relies on its default being white.
    auto [first, last] = litColumns(draw(), 0, 200, kWhite);
    return last - first;
  };
  int base = width(1, 1, false);
  // Also guards the comparisons below: a blank picture measures -1 - -1 = 0, and twice nothing
  // would still match.
  EXPECT_GT(base, 60);
  EXPECT_NEAR(width(2, 1, false), 2 * base, 0.05 * base);  // hinting rounds glyph widths
  EXPECT_NEAR(width(1, 2, false), 2 * base, 0.05 * base);
  EXPECT_GT(width(1, 1, true), base);
}

}  // namespace
}  // namespace render_test
