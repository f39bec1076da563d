#include "platform/render/PreStretch.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

constexpr long kOutputsKept = 4;  // the stretches' pixels at most, in outputs

// The picture's part as SDL takes it: the asked part inside the picture (the destination is not
// moved when the part is cut).
bool partOf(const DrawCall& c, int tw, int th, int* part) {
  int x0 = 0, y0 = 0, x1 = tw, y1 = th;
  if (c.hasSrc) {
    x0 = std::max(x0, c.src[0]), y0 = std::max(y0, c.src[1]);
    x1 = std::min(x1, c.src[0] + c.src[2]), y1 = std::min(y1, c.src[1] + c.src[3]);
  }
  part[0] = x0, part[1] = y0, part[2] = x1 - x0, part[3] = y1 - y0;
  return part[2] > 0 && part[3] > 0;
}

}  // namespace

PreStretch::PreStretch(SDL_Renderer* target) : target_(target) {
  SDL_RendererInfo info{};
  on_ = SDL_GetRendererInfo(target, &info) == 0 && std::strcmp(info.name, "software") == 0 &&
        (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

PreStretch::~PreStretch() {
  for (auto& [source, stretches] : bySource_) drop(stretches);
  drop(stale_);
}

size_t PreStretch::count() const {
  size_t n = 0;
  for (const auto& [source, stretches] : bySource_)
    n += static_cast<size_t>(std::count_if(stretches.begin(), stretches.end(),
                                           [](const Stretch& s) { return s.texture != nullptr; }));
  return n;
}

void PreStretch::release(const Stretch& s) {
  if (!s.texture) return;
  SDL_DestroyTexture(s.texture);
  pixels_ -= static_cast<long>(s.shape.w) * s.shape.h;
}

void PreStretch::drop(std::vector<Stretch>& stretches) {
  for (const Stretch& s : stretches) release(s);
  stretches.clear();
}

// Whether SDL's software renderer draws `c` as "stretch the part to the destination's size,
// then copy that 1:1": a scaled copy of a 32-bit picture with an alpha channel and linear
// sampling, drawn either wholly inside its clip, or reaching past the output's edge (SDL then
// stretches it whole into a surface of its own and copies that, clipped). A copy inside the
// output but cut by its clip is sampled from where the cut starts: left as it is. A turned or
// flipped copy of a blended ARGB picture is stretched whole into an ARGB surface first wherever
// it is (then turned, and copied 1:1, clipped): given that stretch, SDL only turns it.
bool PreStretch::stretchable(const DrawCall& c, int w, int h, Shape& shape, int* at) const {
  if (c.kind != DrawCall::Copy || !c.texture) return false;
  Uint32 format = 0;
  int tw = 0, th = 0;
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  if (SDL_QueryTexture(c.texture, &format, nullptr, &tw, &th) != 0 ||
      SDL_GetTextureScaleMode(c.texture, &mode) != 0 || mode != SDL_ScaleModeLinear)
    return false;
  if (SDL_BYTESPERPIXEL(format) != 4 || !SDL_ISPIXELFORMAT_ALPHA(format) ||
      format == SDL_PIXELFORMAT_ARGB2101010)
    return false;
  int* part = shape.src;
  if (!partOf(c, tw, th, part)) return false;
  if (!softwarePixels(c, at)) return false;
  int x = at[0], y = at[1], dw = at[2], dh = at[3];
  if (dw <= 0 || dh <= 0 || dw > 0xffff || dh > 0xffff || (dw == part[2] && dh == part[3]))
    return false;
  shape.w = dw, shape.h = dh, shape.format = format;
  if (drawnTurned(c)) {
    // SDL stretches into an ARGB surface, converting what it stretched in the picture's format.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(c.texture, &blend);
    shape.format = SDL_PIXELFORMAT_ARGB8888;
    return SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888 && blend == SDL_BLENDMODE_BLEND;
  }
  bool past = x < 0 || y < 0 || x + dw > w || y + dh > h;
  bool inClip = x >= c.clip.x && y >= c.clip.y && x + dw <= c.clip.x + c.clip.w &&
                y + dh <= c.clip.y + c.clip.h;
  return past || inClip;
}

SDL_Texture* PreStretch::make(SDL_Texture* source, const Shape& shape) {
  const int* part = shape.src;
  int w = shape.w, h = shape.h;
  SDL_Texture* t = SDL_CreateTexture(target_, shape.format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  // Unblended and untinted, a scaled copy is the plain linear stretch SDL makes its temporary
  // surface with (in the picture's format, then converted to the stretch's).
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_SetRenderTarget(target_, t);
  SDL_Rect from{part[0], part[1], part[2], part[3]}, to{0, 0, w, h};
  SDL_RenderCopy(target_, source, &from, &to);
  SDL_SetRenderTarget(target_, nullptr);
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  // A turn samples the stretch as the picture's sampling says (linear: stretchable()).
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

SDL_Texture* PreStretch::find(SDL_Texture* source, const Shape& shape) {
  auto it = bySource_.find(source);
  if (it != bySource_.end() && SDL_GetTextureUserData(source) != this) {
    // Another picture at the address of one let go: its stretches are not of this one. They go
    // at the frame's end, so that no stretch made meanwhile takes the address of one the last
    // frame drew (frames are compared call by call, textures by address).
    stale_.insert(stale_.end(), it->second.begin(), it->second.end());
    bySource_.erase(it);
    it = bySource_.end();
  }
  Stretch* asked = nullptr;
  if (it != bySource_.end())
    for (Stretch& s : it->second)
      if (s.shape == shape) asked = &s;
  if (!asked) {
    // Asked for the first time: made when the next frame asks again. A picture that changes
    // size every frame (a pulse, a particle) is not worth stretching.
    SDL_SetTextureUserData(source, this);
    bySource_[source].push_back({shape, nullptr, frame_});
    return nullptr;
  }
  bool again = asked->lastUsed == frame_ - 1;
  asked->lastUsed = frame_;
  long pixels = static_cast<long>(shape.w) * shape.h;
  if (asked->texture || !again || pixels_ + pixels > budget_) return asked->texture;
  asked->texture = make(source, shape);
  if (asked->texture) pixels_ += pixels;
  return asked->texture;
}

void PreStretch::apply(std::vector<DrawCall>& calls, int w, int h) {
  if (!on_) return;
  budget_ = kOutputsKept * w * h;
  Shape shape{};
  for (DrawCall& c : calls) {
    int at[4];
    if (!stretchable(c, w, h, shape, at)) continue;
    int x = at[0], y = at[1], dw = shape.w, dh = shape.h;
    SDL_Texture* t = find(c.texture, shape);
    if (!t) continue;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(c.texture, &blend);
    SDL_SetTextureBlendMode(t, blend);
    c.texture = t;
    c.hasSrc = false;
    c.dst[0] = static_cast<float>(x), c.dst[1] = static_cast<float>(y);
    c.dst[2] = static_cast<float>(dw), c.dst[3] = static_cast<float>(dh);
    // A turned copy keeps its box: the turn is about the same point of the same whole pixels.
    if (!drawnTurned(c)) c.box = intersect(c.clip, {x, y, dw, dh});
  }
}

void PreStretch::endFrame() {
  ++frame_;
  drop(stale_);
  for (auto it = bySource_.begin(); it != bySource_.end();) {
    std::erase_if(it->second, [&](const Stretch& s) {
      bool idle = frame_ - s.lastUsed >= (s.texture ? kIdleFrames : 2);
      if (idle) release(s);
      return idle;
    });
    it = it->second.empty() ? bySource_.erase(it) : std::next(it);
  }
}

}  // namespace plat
