// A frame drawn with its still start kept (StillPrefix.h) is the frame drawn whole, every pixel
// the same, while sprites move, change colour, text and order between frames: on the software
// target, and on every renderer SDL's offscreen video driver offers without a display (OpenGL
// and OpenGL ES through EGL where the machine has them). Where the output keeps its pixels (the
// software renderer) most frames draw only the rectangles that changed, and every pixel that
// differs from the frame before lies in a rectangle they name for presenting.
#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>

#include "platform/host/Loop.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/TextLabel.h"
#include "tests/platform/render_fixture.h"

// The offscreen video driver loads EGL and Mesa's drivers, which leave allocations that
// LeakSanitizer reports: the sanitizer build leaves the windows out.
#if defined(__SANITIZE_ADDRESS__)
#define STILL_NO_WINDOWS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STILL_NO_WINDOWS 1
#endif
#endif

namespace render_test {
namespace {

constexpr int kWidth = 480, kHeight = 320;  // 32 pixels a unit

// Two game renderers on one SDL renderer, one keeping the still start and one not.
struct Pair {
  std::string name;
  std::function<plat::Picture(plat::Renderer&, plat::World&)> drawAndRead;
  plat::Renderer* kept;
  plat::Renderer* whole;
  bool keepsOutput;  // the output keeps its pixels: frames draw only what changed
};

// A change made to the scene before a frame.
struct Step {
  const char* what;
  void (*change)(plat::World&);
};

plat::Object& named(plat::World& w, const char* name) {
  plat::Object* o = w.find(name);
  EXPECT_NE(o, nullptr) << name;
  return *o;
}

void still(plat::World&) {}
// Not even time goes on: the frame is the last one again.
void frozen(plat::World&) {}

const Step kSteps[] = {
    {"still", still},
    {"still", still},
    {"still", still},
    {"still", still},
    {"the label moves", [](plat::World& w) { named(w, "label").localPosition.x += 0.37f; }},
    {"still", still},
    {"still", still},
    {"still", still},
    {"blue moves early in the order",
     [](plat::World& w) {
       named(w, "blue").localPosition += {0.53f, -0.21f, 0};
     }},
    {"still", still},
    {"still", still},
    {"still", still},
    {"green changes colour",
     [](plat::World& w) { named(w, "green").get<plat::Sprite>()->color.a = 0.9f; }},
    {"red turns", [](plat::World& w) { named(w, "red").localRotation.z += 11; }},
    {"still", still},
    {"still", still},
    {"still", still},
    {"the label says something else",
     [](plat::World& w) { named(w, "label").get<plat::TextLabel>()->text = "Truck"; }},
    {"the tile goes", [](plat::World& w) { named(w, "tile").setActive(false); }},
    {"still", still},
    {"still", still},
    {"still", still},
    {"blue comes above red",
     [](plat::World& w) { named(w, "blue").get<plat::Sprite>()->order = 3; }},
    {"the sky moves half a pixel",
     [](plat::World& w) { named(w, "sky").localPosition.x += 1.0f / 80; }},
    {"still", still},
    {"still", still},
    {"still", still},
    {"the corner moves", [](plat::World& w) { named(w, "corner").localPosition.y -= 7.5f; }},
    {"a halfway tile goes",
     [](plat::World& w) { named(w, "halfway1").get<plat::Sprite>()->setEnabled(false); }},
    {"still", still},
    {"the halfway tile comes back",
     [](plat::World& w) { named(w, "halfway1").get<plat::Sprite>()->setEnabled(true); }},
    {"still", still},
    // Without the sky, the still start covers too little to be kept: only the clear and the
    // fills bring the changed rectangles back.
    {"the sky goes",
     [](plat::World& w) { named(w, "sky").get<plat::Sprite>()->setEnabled(false); }},
    {"still", still},
    {"still", still},
    {"still", still},
    {"the label moves back", [](plat::World& w) { named(w, "label").localPosition.x -= 0.37f; }},
    {"red turns back", [](plat::World& w) { named(w, "red").localRotation.z -= 11; }},
    {"still", still},
    {"nothing at all", frozen},
    {"nothing at all", frozen},
    {"the sky comes back",
     [](plat::World& w) { named(w, "sky").get<plat::Sprite>()->setEnabled(true); }},
    {"still", still},
};

// Every pixel where `now` differs from `before` lies in one of `rects`; the first that does
// not, or -1.
long firstOutside(const plat::Picture& before, const plat::Picture& now,
                  const std::vector<plat::PixelRect>& rects) {
  for (size_t i = 0; i < now.rgba.size(); i += 4) {
    if (std::memcmp(&before.rgba[i], &now.rgba[i], 3) == 0) continue;
    int x = static_cast<int>(i / 4) % now.width, y = static_cast<int>(i / 4) / now.width;
    bool in = false;
    for (const plat::PixelRect& r : rects)
      in = in || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
    if (!in) return static_cast<long>(i / 4);
  }
  return -1;
}

void load(plat::World& world) {
  world.assetDir = std::string(TRUKKO_SOURCE_DIR) + "/tests/fixtures/render";
  world.log.setEcho(false);
  world.random.seed(3);
  ASSERT_TRUE(world.loadSceneNow("RenderDemo"));
  // Edges on pixel centres, straight and turned: where rasterising into a texture and into a
  // window part ways.
  for (int i = 0; i < 6; ++i) {
    plat::Object* o = world.create("halfway" + std::to_string(i));
    o->localPosition = {-6 + 2 * static_cast<float>(i) + 1.0f / 64, -1.5f + 1.0f / 64, 0};
    o->localRotation = {0, 0, i % 2 ? 0.0f : 17.0f * static_cast<float>(i)};
    auto* s = o->add<plat::Sprite>();
    s->image = i % 3 ? "tile" : "square";
    s->size = {1 + static_cast<float>(i) / 32, 1.5f};
    s->color = {1, 0.8f, 0.6f, 0.7f + 0.05f * static_cast<float>(i)};
    s->order = -5;
  }
  // Pictures drawn pixel for pixel (the 16 px tile at 32 px a unit) over the stars: a changed
  // rectangle cuts them instead of growing over them.
  for (int i = 0; i < 8; ++i) {
    plat::Object* o = world.create("plain" + std::to_string(i));
    o->localPosition = {2 + 0.5f * static_cast<float>(i), -1.8f + 0.25f * static_cast<float>(i % 3),
                        0};
    auto* s = o->add<plat::Sprite>();
    s->image = "tile";
    s->size = {0.5f, 0.5f};
    s->color = {1, 1, 1, 0.6f};
    s->order = 20;
  }
  // Scaled pictures over the stars, turned, unturned, and reaching past the edge: the changed
  // rectangles around the stars cut them (SDL turns and stretches them whole first, or draws
  // them from a kept stretch) instead of growing over them.
  struct Over {
    const char* name;
    plat::Vec3 at;
    float turn;
    plat::Vec2 size;
    const char* image;
  };
  for (const Over& over : {Over{"turnedOver", {3.4f, -1.1f, 0}, 25, {3.1f, 1.3f}, "stripes"},
                           Over{"scaledOver", {1.7f, -1.6f, 0}, 0, {2.3f, 1.45f}, "square"},
                           Over{"pastTheEdge", {7.1f, -2.2f, 0}, 0, {2.2f, 2.7f}, "stripes"}}) {
    plat::Object* o = world.create(over.name);
    o->localPosition = over.at;
    o->localRotation = {0, 0, over.turn};
    auto* s = o->add<plat::Sprite>();
    s->image = over.image;
    s->size = over.size;
    s->color = {0.9f, 1, 0.8f, 0.7f};
    s->order = 25;
  }
  // Stripes over the stars seen through a mask of their own: scaled, and cut by the mask, so
  // drawn as SDL samples them; a rectangle around the stars that meets them grows over them.
  plat::Object* window = world.create("starWindow");
  window->localPosition = {2.4f, -1.4f, 0};
  window->add<plat::SpriteMask>()->size = {2.2f, 1.1f};
  plat::Object* stripes = world.create("maskedOver");
  stripes->localPosition = {2.4f, -1.4f, 0};
  auto* s = stripes->add<plat::Sprite>();
  s->image = "stripes";
  s->size = {3.3f, 0.7f};
  s->color = {1, 1, 1, 0.6f};
  s->order = 30;
  s->maskInteraction = static_cast<int>(plat::MaskInteraction::VisibleInsideMask);
}

// Plays the steps, drawing each frame with both renderers; every pixel must match. The kept
// start must have served some frames, or the comparison says nothing.
void compare(const Pair& p) {
  plat::World world;
  load(world);
  p.kept->keepStill(true);
  p.whole->keepStill(false);
  size_t servedFrames = 0, changedOnlyFrames = 0, changedOnlyUnkept = 0;
  int frame = 0;
  plat::Picture before;
  for (const Step& step : kSteps) {
    step.change(world);
    if (step.change != frozen) plat::runFrame(world, 1.0f / 30, 1.0f / 30);  // the stars move
    plat::Picture kept = p.drawAndRead(*p.kept, world);
    if (p.kept->keptCalls() > 0) ++servedFrames;
    if (const std::vector<plat::PixelRect>* rects = p.kept->changedRects()) {
      ++changedOnlyFrames;
      if (p.kept->keptCalls() == 0) ++changedOnlyUnkept;
      // Elsewhere only a frame where nothing changed goes without drawing and presenting.
      EXPECT_TRUE(p.keepsOutput || rects->empty()) << p.name << ", frame " << frame;
      long out = firstOutside(before, kept, *rects);
      EXPECT_EQ(out, -1) << p.name << ", frame " << frame << " (" << step.what
                         << "): a changed pixel is not presented, at " << out % kWidth << ","
                         << out / kWidth;
    }
    before = kept;
    plat::Picture whole = p.drawAndRead(*p.whole, world);
    ASSERT_EQ(kept.rgba.size(), whole.rgba.size());
    long off = 0;
    int firstX = -1, firstY = -1;
    for (size_t i = 0; i < kept.rgba.size(); i += 4)
      if (std::memcmp(&kept.rgba[i], &whole.rgba[i], 3) != 0 && off++ == 0)
        firstX = static_cast<int>(i / 4) % kWidth, firstY = static_cast<int>(i / 4) / kWidth;
    EXPECT_EQ(off, 0) << p.name << ", frame " << frame << " (" << step.what << "): first at "
                      << firstX << "," << firstY;
    ++frame;
  }
  EXPECT_GT(servedFrames, 10u) << p.name;
  if (p.keepsOutput) {
    EXPECT_GT(changedOnlyFrames, 20u) << p.name;
    EXPECT_GT(changedOnlyUnkept, 3u) << p.name;
  }
}

TEST(StillStart, TheSoftwareTargetDrawsEveryPixelAsTheWholeFrame) {
  plat::Offscreen kept(kWidth, kHeight), whole(kWidth, kHeight);
  ASSERT_TRUE(kept.ok() && whole.ok());
  auto drawAndRead = [&](plat::Renderer& r, plat::World& w) {
    plat::Offscreen& target = &r == &kept.renderer() ? kept : whole;
    target.draw(w);
    return target.read();
  };
  compare({"software target", drawAndRead, &kept.renderer(), &whole.renderer(), true});
}

// A hidden window of SDL's offscreen video driver with the render driver `index`.
struct OffscreenWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::string name;
  explicit OffscreenWindow(int index) {
    window = SDL_CreateWindow("still", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    if (window) sdl = SDL_CreateRenderer(window, index, 0);
    SDL_RendererInfo info{};
    if (sdl && SDL_GetRendererInfo(sdl, &info) == 0) name = info.name;
  }
  ~OffscreenWindow() {
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
  }
};

TEST(StillStart, EveryWindowRendererWithoutADisplayDrawsEveryPixelAsTheWholeFrame) {
#ifdef STILL_NO_WINDOWS
  GTEST_SKIP() << "EGL and Mesa leak under LeakSanitizer";
#endif
  if (SDL_VideoInit("offscreen") != 0) GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
  int tried = 0;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    OffscreenWindow win(i);
    if (!win.sdl) continue;
    ++tried;
    auto kept = std::make_unique<plat::Renderer>(win.sdl);
    auto whole = std::make_unique<plat::Renderer>(win.sdl);
    auto drawAndRead = [&](plat::Renderer& r, plat::World& w) {
      r.draw(w);
      plat::Picture p;
      p.width = kWidth;
      p.height = kHeight;
      p.rgba.resize(static_cast<size_t>(kWidth) * kHeight * 4);
      SDL_RenderReadPixels(win.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), kWidth * 4);
      return p;
    };
    compare(
        {win.name + " in a window", drawAndRead, kept.get(), whole.get(), win.name == "software"});
  }
  SDL_VideoQuit();
  EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace render_test
