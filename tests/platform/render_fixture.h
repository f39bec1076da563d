#pragma once
// A world with a "Main Camera" (size 5, aspect 1.5, black background, z = -10) over a
// temporary asset folder, drawn offscreen. On the default 300 x 200 picture one world unit is
// 20 pixels and the world origin is pixel (150, 100).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/World.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Sprite.h"
#include "platform/render/View.h"
#include "platform/view/Camera.h"

namespace render_test {

namespace fs = std::filesystem;

// A folder that is gone when the value goes.
struct TempDir {
  fs::path path;
  TempDir() {
    static int counter = 0;
    path = fs::temp_directory_path() /
           ("trukko-render-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  void write(const std::string& relative, const std::string& text) const {
    fs::create_directories((path / relative).parent_path());
    std::ofstream(path / relative, std::ios::binary) << text;
  }
};

// An SVG of w x h filled with one colour ("#ff0000").
inline std::string solidSvg(const char* fill, int w = 10, int h = 10) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>";
}

// Whether two colours match within `tolerance` on every channel but opacity.
inline ::testing::AssertionResult near(plat::Color got, plat::Color want, float tolerance = 0.03f) {
  auto off = [&](float a, float b) { return std::abs(a - b) > tolerance; };
  if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r << ", "
           << want.g << ", " << want.b << ")";
  return ::testing::AssertionSuccess();
}

constexpr plat::Color kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1},
    kWhite{1, 1, 1, 1};

struct RenderTest : ::testing::Test {
  TempDir assets;
  plat::World world;
  plat::Camera* camera = nullptr;

  RenderTest() {
    world.assetDir = assets.path.string();
    world.log.setEcho(false);
    assets.write("images/white.svg", solidSvg("#ffffff"));
    plat::Object* o = world.create("Main Camera");
    o->localPosition = {0, 0, -10};
    camera = o->add<plat::Camera>();
    camera->background = kBlack;
  }

  // A sprite of `image` (white by default) centred at `at`.
  plat::Sprite* sprite(const char* name, plat::Vec3 at, plat::Vec2 size, int order = 0,
                       plat::Color color = kWhite, const char* image = "white") {
    plat::Object* o = world.create(name);
    o->localPosition = at;
    auto* s = o->add<plat::Sprite>();
    s->image = image;
    s->size = size;
    s->order = order;
    s->color = color;
    return s;
  }

  plat::Picture draw(int w = 300, int h = 200) {
    plat::Offscreen target(w, h);
    EXPECT_TRUE(target.ok());
    target.draw(world);
    return target.read();
  }

  long logCount(const std::string& line) const {
    return std::count(world.log.lines().begin(), world.log.lines().end(), line);
  }
};

// The world layer's view of the default 300 x 200 picture, as the camera above gives it: 20
// pixels a unit, the origin at pixel (150, 100).
inline plat::View defaultWorldView() {
  plat::View v;
  v.cx = 150;
  v.cy = 100;
  v.scale = 20;
  v.bounds = {0, 0, 300, 200};
  return v;
}

}  // namespace render_test
