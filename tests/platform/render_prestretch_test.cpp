// A copy turned into a 1:1 copy of a kept stretch (PreStretch.h) draws what SDL's software
// renderer draws for the scaled copy, every pixel: scaled up and down, inside the output and
// past each of its edges, cut by a clip or not, unblended and blended, tinted and faded, of a
// part of the picture, turned and flipped; on an output with an alpha channel and on one
// without (a window's), from pictures in either byte order.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "platform/render/DrawCalls.h"
#include "platform/render/PreStretch.h"

namespace {

constexpr int kW = 64, kH = 48;

// A software renderer on a surface of `format`, and its pixels.
struct Target {
  SDL_Surface* surface;
  SDL_Renderer* sdl;
  explicit Target(Uint32 format)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format)),
        sdl(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
  ~Target() {
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
  std::vector<Uint8> pixels() const {
    const auto* p = static_cast<const Uint8*>(surface->pixels);
    return {p, p + static_cast<size_t>(surface->pitch) * kH};
  }
};

// A picture of w x h in `format` with random colours and opacities, linear and blended as the
// game's are.
SDL_Texture* noise(SDL_Renderer* sdl, int w, int h, unsigned seed,
                   Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
  std::mt19937 random(seed);
  for (Uint32& p : pixels) p = random();
  SDL_Texture* t = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_STATIC, w, h);
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

struct Tint {
  Uint8 r, g, b, a;
};
struct Case {
  const char* name;
  int tw, th;            // the picture's size
  int src[4];            // the part of it drawn (w = 0: the whole)
  float dst[4];          // where it is drawn
  plat::PixelRect clip;  // the clip in force
  SDL_BlendMode blend;
  Tint tint;
  bool stretched;    // whether it goes through a kept stretch
  double angle = 0;  // degrees clockwise, about the destination's centre
  int flip = SDL_FLIP_NONE;
};

constexpr plat::PixelRect kAll{0, 0, kW, kH}, kCut{14, 12, 20, 9};
constexpr SDL_BlendMode kBlend = SDL_BLENDMODE_BLEND, kNone = SDL_BLENDMODE_NONE;
constexpr Tint kPlain{255, 255, 255, 255}, kFaded{255, 220, 255, 180}, kTinted{30, 200, 150, 170};
constexpr int kMirror = SDL_FLIP_HORIZONTAL, kBoth = SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;

const Case kCases[] = {
    {"up, inside", 10, 8, {}, {5.3f, 7.8f, 23.6f, 17.2f}, kAll, kBlend, kPlain, true},
    {"down, inside", 40, 30, {}, {3, 4, 17, 11}, kAll, kBlend, kPlain, true},
    {"down to a few pixels", 40, 30, {}, {20.5f, 9.5f, 3.9f, 2.2f}, kAll, kBlend, kPlain, true},
    {"only taller", 12, 12, {}, {10, 10, 12, 30}, kAll, kBlend, kPlain, true},
    {"unblended", 10, 8, {}, {5.3f, 7.8f, 23.6f, 17.2f}, kAll, kNone, kPlain, true},
    {"unblended, tinted", 10, 8, {}, {5, 7, 31, 19}, kAll, kNone, {200, 90, 255, 255}, true},
    {"tinted", 16, 16, {}, {8, 8, 30, 21}, kAll, kBlend, {255, 128, 40, 255}, true},
    {"faded", 16, 16, {}, {8, 8, 30, 21}, kAll, kBlend, {255, 255, 255, 100}, true},
    {"tinted and faded", 16, 16, {}, {8, 8, 30, 21}, kAll, kBlend, kTinted, true},
    {"a part", 32, 32, {5, 3, 11, 20}, {9.7f, 2.1f, 40, 33}, kAll, kBlend, kPlain, true},
    {"part past the picture", 32, 32, {20, -4, 20, 20}, {9, 2, 33, 40}, kAll, kBlend, kFaded, true},
    {"past the left edge", 20, 20, {}, {-7.4f, 9, 29, 23}, kAll, kBlend, kPlain, true},
    {"past the top edge", 20, 20, {}, {9, -11.8f, 29, 23}, kAll, kBlend, kPlain, true},
    {"past the right edge", 20, 20, {}, {50.2f, 9, 29, 23}, kAll, kBlend, kPlain, true},
    {"past the bottom edge", 20, 20, {}, {9, 35.6f, 29, 23}, kAll, kBlend, kPlain, true},
    {"past every edge", 20, 20, {}, {-10.5f, -7.25f, 90, 70}, kAll, kBlend, kFaded, true},
    {"part past the left", 32, 32, {4, 4, 8, 16}, {-20.3f, 3, 50, 30}, kAll, kBlend, kPlain, true},
    {"past an edge, clipped", 20, 20, {}, {-7.4f, 9, 29, 23}, {2, 12, 30, 9}, kBlend, kPlain, true},
    {"under a pixel left: inside", 20, 20, {}, {-0.6f, 9, 29, 23}, kAll, kBlend, kPlain, true},
    {"on its clip's edges", 20, 20, {}, {10, 10, 20, 15}, {10, 10, 20, 15}, kBlend, kPlain, true},
    {"inside its clip", 20, 20, {}, {10.9f, 10.9f, 20, 15}, {6, 6, 30, 30}, kBlend, kPlain, true},
    {"cut by its clip", 20, 20, {}, {10, 10, 29, 23}, kCut, kBlend, kPlain, false},
    {"unscaled", 20, 20, {}, {10.5f, 10.5f, 20, 20}, kAll, kBlend, kPlain, false},
    {"under a pixel wide", 20, 20, {}, {10, 10, 0.7f, 20}, kAll, kBlend, kPlain, false},
    {"turned, up", 10, 8, {}, {20.3f, 12.6f, 23.6f, 17.2f}, kAll, kBlend, kPlain, true, 33},
    {"turned, down", 40, 30, {}, {12, 9, 27, 19}, kAll, kBlend, kPlain, true, -71.5},
    {"turned, tinted, faded", 16, 16, {}, {8, 8, 30, 21}, kAll, kBlend, kTinted, true, 200},
    {"turned, a part", 32, 32, {5, 3, 11, 20}, {9.7f, 2, 40, 33}, kAll, kBlend, kPlain, true, 12},
    {"turned, cut by its clip", 20, 20, {}, {10, 10, 29, 23}, kCut, kBlend, kPlain, true, 45},
    {"turned, past the edge", 20, 20, {}, {-7.4f, 30.5f, 29, 23}, kAll, kBlend, kPlain, true, 100},
    {"flipped", 20, 20, {}, {10.5f, 10.5f, 29, 23}, kAll, kBlend, kPlain, true, 0, kMirror},
    {"turned, flipped", 20, 20, {}, {10.5f, 10.5f, 29, 23}, kAll, kBlend, kFaded, true, 20, kBoth},
    {"two whole turns, cut", 20, 20, {}, {10, 10, 29, 23}, kCut, kBlend, kPlain, false, 720},
    {"turned, unblended", 20, 20, {}, {10, 10, 29, 23}, kAll, kNone, kPlain, false, 30},
    {"turned, unscaled", 20, 20, {}, {10, 10, 20, 20}, kAll, kBlend, kPlain, false, 30},
};

// The picture of a case over a noisy background: played as SDL draws it, or through stretches.
std::vector<Uint8> draw(Target& t, const Case& k, SDL_Texture* picture, plat::PreStretch* stretches,
                        SDL_Texture* background, SDL_Texture** drawn = nullptr) {
  SDL_RenderSetClipRect(t.sdl, nullptr);
  SDL_SetTextureBlendMode(background, kNone);
  SDL_RenderCopy(t.sdl, background, nullptr, nullptr);
  SDL_SetTextureBlendMode(picture, k.blend);
  plat::DrawCall c;
  c.texture = picture;
  c.hasSrc = k.src[2] > 0;
  std::memcpy(c.src, k.src, sizeof c.src);
  std::memcpy(c.dst, k.dst, sizeof c.dst);
  c.r = k.tint.r, c.g = k.tint.g, c.b = k.tint.b, c.a = k.tint.a;
  c.angle = k.angle;
  c.flip = static_cast<uint8_t>(k.flip);
  c.pivot[0] = k.dst[2] / 2, c.pivot[1] = k.dst[3] / 2;
  c.clip = k.clip;
  c.box = plat::intersect(k.clip, kAll);
  std::vector<plat::DrawCall> calls{c};
  if (stretches) stretches->apply(calls, kW, kH);
  if (drawn) *drawn = calls[0].texture;
  plat::PixelRect clip = kAll;
  plat::playCalls(t.sdl, calls.data(), calls.data() + 1, clip);
  SDL_RenderSetClipRect(t.sdl, nullptr);
  SDL_RenderFlush(t.sdl);
  return t.pixels();
}

// The first byte where two pictures differ, as "x,y", or "" when none does.
std::string firstDifference(const std::vector<Uint8>& a, const std::vector<Uint8>& b, int pitch) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i])
      return std::to_string(static_cast<int>(i) % pitch / 4) + "," +
             std::to_string(static_cast<int>(i) / pitch);
  return "";
}

TEST(PreStretch, DrawsWhatSdlDrawsForEveryScaledCopy) {
  const Uint32 argb = SDL_PIXELFORMAT_ARGB8888, abgr = SDL_PIXELFORMAT_ABGR8888;
  const Uint32 window = SDL_PIXELFORMAT_RGB888;
  for (auto [format, pictures] : {std::pair{argb, argb}, std::pair{window, argb},
                                  std::pair{argb, abgr}, std::pair{window, abgr}}) {
    Target t(format);
    ASSERT_NE(t.sdl, nullptr) << SDL_GetError();
    SDL_Texture* background = noise(t.sdl, kW, kH, 1);
    plat::PreStretch stretches(t.sdl);
    unsigned seed = 2;
    for (const Case& k : kCases) {
      SDL_Texture* picture = noise(t.sdl, k.tw, k.th, seed++, pictures);
      std::vector<Uint8> sdl = draw(t, k, picture, nullptr, background);
      SDL_Texture* drawn = nullptr;
      // The second frame asking for a stretch makes it, the third draws from it again.
      for (int frame = 0; frame < 3; ++frame) {
        std::vector<Uint8> ours = draw(t, k, picture, &stretches, background, &drawn);
        EXPECT_EQ(firstDifference(sdl, ours, t.surface->pitch), "")
            << k.name << ", " << SDL_GetPixelFormatName(pictures) << " on "
            << SDL_GetPixelFormatName(format) << ", frame " << frame;
        EXPECT_EQ(drawn != picture, k.stretched && frame > 0) << k.name << ", frame " << frame;
        stretches.endFrame();
      }
      SDL_DestroyTexture(picture);
    }
    SDL_DestroyTexture(background);
  }
}

// A picture let go and another made (most likely at the same address) is stretched afresh.
TEST(PreStretch, APictureMadeAgainIsStretchedAfresh) {
  Target t(SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(t.sdl, nullptr);
  SDL_Texture* background = noise(t.sdl, kW, kH, 1);
  plat::PreStretch stretches(t.sdl);
  const Case& k = kCases[0];
  for (unsigned seed = 10; seed < 14; ++seed) {
    SDL_Texture* picture = noise(t.sdl, k.tw, k.th, seed);
    std::vector<Uint8> sdl = draw(t, k, picture, nullptr, background);
    for (int frame = 0; frame < 2; ++frame) {
      SDL_Texture* drawn = nullptr;
      std::vector<Uint8> ours = draw(t, k, picture, &stretches, background, &drawn);
      EXPECT_EQ(firstDifference(sdl, ours, t.surface->pitch), "")
          << "picture " << seed << ", frame " << frame;
      EXPECT_EQ(drawn != picture, frame > 0);
      stretches.endFrame();
    }
    SDL_DestroyTexture(picture);
  }
  SDL_DestroyTexture(background);
}

// Stretches no frame draws go after a few frames, and all of them stay within a few outputs.
TEST(PreStretch, KeepsStretchesWhileDrawnWithinABudget) {
  Target t(SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(t.sdl, nullptr);
  SDL_Texture* picture = noise(t.sdl, 8, 8, 1);
  plat::PreStretch stretches(t.sdl);
  std::vector<plat::DrawCall> calls;
  for (int i = 0; i < 40; ++i) {
    plat::DrawCall c;
    c.texture = picture;
    c.dst[0] = -10, c.dst[1] = -10, c.dst[2] = 70.0f + static_cast<float>(i), c.dst[3] = 60;
    c.clip = c.box = kAll;
    calls.push_back(c);
  }
  std::vector<plat::DrawCall> twice;
  for (int frame = 0; frame < 2; ++frame) {
    twice = calls;
    stretches.apply(twice, kW, kH);
    stretches.endFrame();
  }
  EXPECT_NE(twice.front().texture, picture);
  EXPECT_LE(stretches.pixels(), 4L * kW * kH);
  EXPECT_EQ(twice.back().texture, picture);  // past the budget: drawn as before
  for (int frame = 0; frame < 20; ++frame) {
    std::vector<plat::DrawCall> one(calls.begin(), calls.begin() + 1);
    stretches.apply(one, kW, kH);
    stretches.endFrame();
  }
  EXPECT_EQ(stretches.count(), 1u);
  stretches.endFrame();
  SDL_DestroyTexture(picture);
}

}  // namespace
