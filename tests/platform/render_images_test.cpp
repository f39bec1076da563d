// Resource images: SVG and PNG files by path, SVGs rasterised at their drawn size, and
// missing or broken files.
#include "platform/render/Images.h"
#include "tests/platform/render_fixture.h"

namespace render_test {
namespace {

TEST_F(RenderTest, PngAndSvgImagesLoadByPathWithoutExtension) {
  plat::Picture green;
  green.width = green.height = 4;
  green.rgba.assign(4 * 4 * 4, 0);
  for (size_t i = 0; i < green.rgba.size(); i += 4) green.rgba[i + 1] = green.rgba[i + 3] = 255;
  fs::create_directories(assets.path / "images/6 Paint");
  ASSERT_TRUE(plat::savePng(green, (assets.path / "images/6 Paint/truck3.png").string()));
  assets.write("images/1 Body/part.svg", solidSvg("#ff0000"));
  sprite("png", {-2, 0, 0}, {2, 2}, 0, kWhite, "6 Paint/truck3");
  sprite("svg", {2, 0, 0}, {2, 2}, 0, kWhite, "1 Body/part");
  plat::Picture pic = draw();
  EXPECT_TRUE(near(pic.at(110, 100), kGreen));
  EXPECT_TRUE(near(pic.at(190, 100), kRed));
  EXPECT_TRUE(world.service<plat::Images>().exists("6 Paint/truck3"));
  EXPECT_TRUE(world.log.lines().empty());
}

// A name table maps resource names (spaces and all) to files; the longest prefix wins and
// names it does not know stand as they are.
TEST_F(RenderTest, TheNameTableMapsResourceNamesToFiles) {
  assets.write("images/names.json", R"({"prefixes": {"6 Paint/truck": "Looks/body",
    "6 Paint/": "Looks/", "Decoration/Glass ": "Looks/window", "Decoration/": "Looks/sticker"}})");
  assets.write("images/Looks/body3.svg", solidSvg("#ff0000"));
  auto& images = world.service<plat::Images>();
  const struct {
    const char* name;
    const char* file;
  } cases[] = {{"6 Paint/truck3", "Looks/body3"},
               {"6 Paint/colorbtn2", "Looks/colorbtn2"},
               {"Decoration/Glass 2", "Looks/window2"},
               {"Decoration/5", "Looks/sticker5"},
               {"Engine/bay", "Engine/bay"},
               {"6 Paint", "6 Paint"}};
  for (const auto& c : cases) EXPECT_EQ(images.fileOf(c.name), c.file) << c.name;
  EXPECT_TRUE(images.exists("6 Paint/truck3"));
  EXPECT_TRUE(world.log.lines().empty());
}

TEST_F(RenderTest, ABrokenNameTableIsReportedOnceAndNamesStandAsTheyAre) {
  assets.write("images/names.json", "{\"prefixes\": [1, 2]}");
  auto& images = world.service<plat::Images>();
  EXPECT_EQ(images.fileOf("6 Paint/truck3"), "6 Paint/truck3");
  EXPECT_EQ(images.fileOf("Decoration/5"), "Decoration/5");
  EXPECT_EQ(world.log.lines().size(), 1u);
}

// Left half red, right half blue, 10 x 10 units of its own: drawn 200 pixels wide, a raster at
// its natural size would be smeared over 20 pixels at the seam.
TEST_F(RenderTest, SvgIsRasterisedAtTheSizeItIsDrawnAtEvenAfterBeingDrawnSmall) {
  assets.write("images/halves.svg",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
               "<rect width=\"5\" height=\"10\" fill=\"#f00\"/>"
               "<rect x=\"5\" width=\"5\" height=\"10\" fill=\"#00f\"/></svg>");
  plat::Sprite* s = sprite("s", {0, 0, 0}, {0.5f, 0.5f}, 0, kWhite, "halves");
  plat::Offscreen target(300, 200);
  target.draw(world);
  s->size = {10, 10};
  target.draw(world);
  plat::Picture pic = target.read();
  EXPECT_TRUE(near(pic.at(146, 100), kRed, 0.05f));
  EXPECT_TRUE(near(pic.at(153, 100), kBlue, 0.05f));
}

TEST_F(RenderTest, StretchedSvgIsSharpAlongItsLongSide) {
  // A square drawn as a long thin bar (a loading bar) keeps a sharp end.
  assets.write("images/bar.svg",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
               "<rect width=\"9\" height=\"10\" fill=\"#fff\"/></svg>");
  plat::Sprite* s = sprite("bar", {-5, 0, 0}, {10, 0.3f}, 0, kWhite, "bar");
  s->pivot = {0, 0.5f};
  plat::Picture pic = draw();  // 200 pixels wide: white up to x = 50 + 180
  EXPECT_TRUE(near(pic.at(227, 100), kWhite, 0.05f));
  EXPECT_TRUE(near(pic.at(233, 100), kBlack, 0.05f));
}

TEST_F(RenderTest, AMissingImageLogsOnceAndDrawsNothing) {
  camera->background = kBlue;
  sprite("a", {0, 0, 0}, {4, 4}, 0, kWhite, "nope/missing");
  sprite("b", {1, 0, 0}, {4, 4}, 0, kWhite, "nope/missing");
  plat::Offscreen target(300, 200);
  target.draw(world);
  target.draw(world);
  EXPECT_TRUE(near(target.read().at(150, 100), kBlue));
  EXPECT_EQ(logCount("image not found: nope/missing"), 1);
  EXPECT_FALSE(world.service<plat::Images>().exists("nope/missing"));
}

TEST_F(RenderTest, AnUnreadableImageLogsOnceAndDrawsNothing) {
  camera->background = kBlue;
  assets.write("images/broken.png", "not a picture");
  sprite("a", {0, 0, 0}, {4, 4}, 0, kWhite, "broken");
  draw();
  EXPECT_TRUE(near(draw().at(150, 100), kBlue));
  EXPECT_EQ(logCount("image not readable: broken"), 1);
}

TEST_F(RenderTest, AnEmptyImagePathDrawsNothingAndLogsNothing) {
  camera->background = kBlue;
  sprite("a", {0, 0, 0}, {4, 4}, 0, kWhite, "");
  EXPECT_TRUE(near(draw().at(150, 100), kBlue));
  EXPECT_TRUE(world.log.lines().empty());
}

}  // namespace
}  // namespace render_test
