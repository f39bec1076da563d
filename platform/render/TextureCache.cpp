#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <tuple>

#include "platform/core/Limits.h"
#include "platform/render/Images.h"
#include "platform/render/SvgShape.h"

namespace plat {

namespace {
constexpr float kStep = 1.25f;                 // ratio between neighbouring raster sizes
constexpr int kMaxSide = limits::kRasterSide;  // no raster grows past this on a side
constexpr long kKeepFrames = 120;              // an unused raster is dropped after this many frames
constexpr int kProbe = 256;  // the box an SVG is first rasterised into to learn its shape

// Each cache's epochs come from here, so that no ticket of one cache is good in another.
std::uint64_t nextEpoch() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

SDL_Texture* toTexture(SDL_Renderer* r, SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* target) : target_(target), epoch_(nextEpoch()) {}

void TextureCache::spendTickets() {
  epoch_ = nextEpoch();
}

TextureCache::~TextureCache() {
  for (auto& [path, p] : pictures_) {
    if (p.fixed) SDL_DestroyTexture(p.fixed);
    for (auto& [step, r] : p.steps) SDL_DestroyTexture(r.texture);
  }
  if (dot_) SDL_DestroyTexture(dot_);
}

SDL_Surface* TextureCache::load(const std::string& bytes, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = w > 0 ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return s;
}

bool TextureCache::open(Picture& p, Images& images, const std::string& path,
                        const Images::Source& src) {
  p.svg = src.svg;
  if (p.svg) {
    // Only the shape matters: the root element's size gives it without rasterising (a whole
    // rasterisation of each drawing before its first use was a good part of the start-up);
    // otherwise a small raster gives it, where one at the natural size of a large drawing
    // would cost more than the picture drawn. A long thin drawing is probed again until its
    // short side has enough pixels to be measured.
    for (int box = kProbe; box <= kMaxSide * 4 && !p.broken; box *= 4) {
      if (auto shape = svgShape(src.bytes, box)) {
        std::tie(p.width, p.height) = *shape;
      } else {
        SDL_Surface* s = load(src.bytes, box, box);
        p.broken = !s;
        if (s) {
          p.width = s->w;
          p.height = s->h;
          SDL_FreeSurface(s);
        }
      }
      if (std::min(p.width, p.height) * 8 >= kProbe) break;
    }
  } else {
    SDL_Surface* s = load(src.bytes, 0, 0);
    if (s) p.width = s->w, p.height = s->h;
    p.fixed = toTexture(target_, s);
    p.broken = !p.fixed;
  }
  p.broken = p.broken || p.width <= 0 || p.height <= 0;
  if (p.broken) images.unreadable(path);
  return !p.broken;
}

SDL_Texture* TextureCache::get(Images& images, const std::string& path, float w, float h,
                               Ticket* ticket) {
  if (ticket) *ticket = {};
  // Sprites drawn one after another mostly share their image: the last one's picture is at
  // hand, and its file is only looked up again when a new raster needs its bytes.
  const Images::Source* src = nullptr;
  bool fresh = false;
  if (!last_ || path != lastPath_ || lastImages_ != &images) {
    src = images.find(path);
    if (!src) return nullptr;
    lastImages_ = &images;
    auto [it, added] = pictures_.try_emplace(path);
    fresh = added;
    last_ = &it->second;
    lastPath_ = path;
  }
  Picture& p = *last_;
  if (fresh && !open(p, images, path, *src)) return nullptr;
  if (p.broken) return nullptr;
  if (!p.svg) {
    if (ticket) *ticket = {p.fixed, nullptr, epoch_};
    return p.fixed;
  }
  float need = std::max(w / static_cast<float>(p.width), h / static_cast<float>(p.height));
  float most = static_cast<float>(kMaxSide) / static_cast<float>(std::max(p.width, p.height));
  need = std::clamp(need, 1e-3f, most);
  int step = static_cast<int>(std::ceil(std::log(need) / std::log(kStep) - 1e-4f));
  float scale = std::min(std::pow(kStep, static_cast<float>(step)), most);
  Raster& r = p.steps[step];
  if (!r.texture && !src) src = images.find(path);
  if (!r.texture && src) {
    int rw = std::max(1, static_cast<int>(std::ceil(static_cast<float>(p.width) * scale)));
    int rh = std::max(1, static_cast<int>(std::ceil(static_cast<float>(p.height) * scale)));
    SDL_Surface* surface = load(src->bytes, rw, rh);
    if (!surface) {
      // Its shape was read from its first tag: only now does it show that it is no picture.
      p.steps.erase(step);
      p.broken = true;
      spendTickets();
      images.unreadable(path);
      return nullptr;
    }
    r.texture = toTexture(target_, surface);
  }
  if (!r.texture) {
    p.steps.erase(step);
    spendTickets();
    return nullptr;
  }
  r.lastUsed = frame_;
  if (ticket) *ticket = {r.texture, &r.lastUsed, epoch_};
  return r.texture;
}

bool TextureCache::holds(const SDL_Texture* t) const {
  if (t && t == dot_) return true;
  for (const auto& [path, p] : pictures_) {
    if (t && t == p.fixed) return true;
    for (const auto& [step, r] : p.steps)
      if (t && t == r.texture) return true;
  }
  return false;
}

SDL_Texture* TextureCache::dot() {
  if (dot_) return dot_;
  constexpr int kSide = 64;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      float dx = (static_cast<float>(x) + 0.5f) / (kSide / 2.0f) - 1;
      float dy = (static_cast<float>(y) + 0.5f) / (kSide / 2.0f) - 1;
      // Solid in the middle, fading out over the outer third.
      float a = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 3, 0.0f, 1.0f);
      px[y * (s->pitch / 4) + x] = (static_cast<Uint32>(a * 255 + 0.5f) << 24) | 0xFFFFFF;
    }
  dot_ = toTexture(target_, s);
  return dot_;
}

void TextureCache::endFrame() {
  ++frame_;
  // Nothing can have gone unused long enough while the oldest use seen at the last look is
  // recent: uses only move later, and new rasters start at their frame.
  if (frame_ - oldestUse_ <= kKeepFrames) return;
  long oldest = frame_;
  for (auto& [path, p] : pictures_)
    std::erase_if(p.steps, [&](auto& entry) {
      if (frame_ - entry.second.lastUsed <= kKeepFrames) {
        oldest = std::min(oldest, entry.second.lastUsed);
        return false;
      }
      SDL_DestroyTexture(entry.second.texture);
      spendTickets();
      return true;
    });
  oldestUse_ = oldest;
}

}  // namespace plat
