// A drawing's shape read from its first tag is the one SDL_image rasterises it to.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "platform/render/SvgShape.h"

namespace {

// One root tag and the box it is fitted into; the size expected is not listed, because the test
// takes it from SDL_image itself.
struct ShapeCase {
  const char* name;
  const char* tag;  // the root element
  int box;
};
// Fitting keeps the proportions: 290 by 160 in a box of 256 scales by 256/290, so the width is 256
// and the height about 141.2. Such cases show whether both sides round the fraction alike.
const ShapeCase kShapes[] = {
    {"square", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)", 256},
    {"wide, not a whole scale", R"(<svg width="290" height="160" viewBox="0 0 290 160">)", 256},
    {"long and thin", R"(<svg xmlns="http://www.w3.org/2000/svg" width="820" height="65">)", 256},
    {"tall and thin, a bigger box", R"(<svg width="14" height="340">)", 1024},
    {"in px", R"(<svg width="33px" height="101px">)", 256},
    {"fractions", R"(<svg height="12.5" width="7.25">)", 256},
};

TEST(SvgShape, IsTheSizeSdlImageRasterisesTo) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    const std::string svg = std::string(c.tag) + "<rect width=\"5\" height=\"5\"/></svg>";
    // The stream reads the string's own memory, so `svg` must outlive it. The loader does not
    // close its source, so the test does.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, c.box, c.box);
    SDL_RWclose(rw);
    ASSERT_NE(s, nullptr);
    const auto shape = plat::svgShape(svg, c.box);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->first, s->w);
    EXPECT_EQ(shape->second, s->h);
    SDL_FreeSurface(s);
  }
}

// A shape is given only for a width and a height that are both usable: no shape for centimetres, a
// viewBox alone, a missing height or a zero width, and `stroke-width` must not pass for `width`.
TEST(SvgShape, OtherUnitsOrNoSizeAreLeftToTheRasteriser) {
  for (const char* tag :
       {R"(<svg width="4cm" height="3cm">)", R"(<svg viewBox="0 0 4 3">)", R"(<svg width="4">)",
        R"(<svg width="0" height="3">)", R"(<svg stroke-width="2" height="3">)", "not a picture"})
    EXPECT_FALSE(plat::svgShape(tag, 256)) << tag;
}

}  // namespace
