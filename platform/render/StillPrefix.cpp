#include "platform/render/StillPrefix.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace plat {

StillPrefix::StillPrefix(SDL_Renderer* target) : target_(target) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(target, &info) != 0) return;
  targets_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  composeInTexture_ = targets_ && std::strcmp(info.name, "software") != 0;
  // A window's renderer draws in the window's format; an offscreen software one on an
  // ARGB8888 surface (Offscreen.h).
  SDL_Window* window = SDL_RenderGetWindow(target);
  format_ = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_ARGB8888};
  if (format_ == SDL_PIXELFORMAT_UNKNOWN) targets_ = composeInTexture_ = false;
}

StillPrefix::~StillPrefix() {
  releaseTextures();
}

void StillPrefix::releaseTextures() {
  if (still_) SDL_DestroyTexture(still_);
  if (frame_) SDL_DestroyTexture(frame_);
  still_ = frame_ = nullptr;
  kept_.clear();
}

bool StillPrefix::makeTextures(bool still) {
  auto make = [&](SDL_Texture*& t) {
    if (t) return true;
    t = SDL_CreateTexture(target_, format_, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return true;
  };
  return (!composeInTexture_ || make(frame_)) && (!still || make(still_));
}

namespace {

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

long area(const PixelRect& r) {
  return static_cast<long>(r.w) * r.h;
}

// Adds `box` to a few rectangles that cover every box added: it joins one it meets, or, when
// there are enough, the one it grows least.
void cover(std::vector<PixelRect>& rects, PixelRect box) {
  constexpr size_t kMost = 8;
  size_t best = rects.size();
  long growth = 0;
  for (size_t i = 0; i < rects.size(); ++i) {
    long more = area(unite(rects[i], box)) - area(rects[i]);
    if (!intersect(rects[i], box).empty() ||
        (rects.size() >= kMost && (best == rects.size() || more < growth)))
      best = i, growth = more;
    if (!intersect(rects[i], box).empty()) break;
  }
  if (best == rects.size()) {
    rects.push_back(box);
    return;
  }
  // The grown rectangle may now meet others: they join it.
  PixelRect grown = unite(rects[best], box);
  rects.erase(rects.begin() + static_cast<long>(best));
  for (size_t i = 0; i < rects.size();)
    if (!intersect(rects[i], grown).empty()) {
      grown = unite(grown, rects[i]);
      rects.erase(rects.begin() + static_cast<long>(i));
      i = 0;
    } else {
      ++i;
    }
  rects.push_back(grown);
}

}  // namespace

bool StillPrefix::worthKeeping(const std::vector<DrawCall>& calls, size_t count) const {
  // The copy costs about one output's fill; clears and fills cost less than pictures.
  long area = 0, output = static_cast<long>(width_) * height_;
  for (size_t i = 0; i < count && area * 2 < output; ++i)
    if (calls[i].kind == DrawCall::Copy) area += static_cast<long>(calls[i].box.w) * calls[i].box.h;
  return area * 2 >= output;
}

void StillPrefix::draw(std::vector<DrawCall>& calls, int w, int h) {
  if (w != width_ || h != height_) {
    releaseTextures();
    width_ = w;
    height_ = h;
    last_.clear();
    stillFor_.clear();
  }
  // How long each call at the frame's start has stood as it is.
  size_t same = 0, both = std::min(calls.size(), last_.size());
  while (same < both && calls[same] == last_[same]) ++same;
  stillFor_.resize(same, 0);
  for (int& frames : stillFor_) ++frames;
  size_t settled = 0;
  while (settled < same && stillFor_[settled] >= kSettleFrames) ++settled;

  bool holds = !kept_.empty() && kept_.size() <= calls.size() &&
               std::equal(kept_.begin(), kept_.end(), calls.begin());
  if (!holds) kept_.clear();
  size_t keptBefore = kept_.size();  // the run the last frame was drawn over, when it holds
  size_t use = holds ? std::max(kept_.size(), settled) : settled;
  if (!enabled_ || !targets_ || !worthKeeping(calls, use)) use = 0;
  if (!makeTextures(use > 0)) {
    releaseTextures();
    targets_ = composeInTexture_ = false;
    use = 0;
  }
  if (use == 0) kept_.clear();

  PixelRect whole{0, 0, w, h}, clip = whole;
  if (use > kept_.size()) {
    // The kept run grows (or is drawn afresh) up to `use`.
    size_t from = kept_.size();
    SDL_SetRenderTarget(target_, still_);
    SDL_RenderSetClipRect(target_, nullptr);
    playCalls(target_, calls.data() + from, calls.data() + use, clip);
    kept_.insert(kept_.end(), calls.begin() + static_cast<long>(from),
                 calls.begin() + static_cast<long>(use));
  }
  SDL_SetRenderTarget(target_, composeInTexture_ ? frame_ : nullptr);
  SDL_RenderSetClipRect(target_, nullptr);
  clip = whole;
  bool partial = use > 0 && composeInTexture_ && keptBefore > 0;
  if (use > 0 && !partial) SDL_RenderCopy(target_, still_, nullptr, nullptr);
  if (!partial) {
    playCalls(target_, calls.data() + use, calls.data() + calls.size(), clip);
  } else {
    // The frame texture holds the last frame: the kept run (as it stood then, which is where it
    // still stands outside the calls it gained) and the last frame's later calls. Only the calls
    // that changed since (between the start and the end both frames share) touch pixels that
    // change: those come back from the kept copy, and every later call over them is drawn
    // again, clipped to them (a clip cuts these renderers' pixels without moving them). A
    // margin of a pixel or two takes in what rounding may add to a turned picture's box.
    constexpr int kMargin = 2;
    auto widened = [&](const DrawCall& c) {
      return intersect(whole, {c.box.x - kMargin, c.box.y - kMargin, c.box.w + 2 * kMargin,
                               c.box.h + 2 * kMargin});
    };
    std::vector<PixelRect>& rects = changed_;
    rects.clear();
    size_t oldEnd = last_.size(), newEnd = calls.size();
    while (oldEnd > same && newEnd > same && last_[oldEnd - 1] == calls[newEnd - 1])
      --oldEnd, --newEnd;
    for (size_t i = same; i < oldEnd; ++i)
      if (PixelRect b = widened(last_[i]); !b.empty()) cover(rects, b);
    for (size_t i = same; i < newEnd; ++i)
      if (PixelRect b = widened(calls[i]); !b.empty()) cover(rects, b);
    for (const PixelRect& r : rects) {
      SDL_Rect sr{r.x, r.y, r.w, r.h};
      SDL_RenderCopy(target_, still_, &sr, &sr);
    }
    for (size_t i = use; i < calls.size(); ++i) {
      PixelRect b = widened(calls[i]);
      for (const PixelRect& r : rects) {
        if (intersect(b, r).empty()) continue;
        DrawCall cut = calls[i];
        cut.clip = intersect(cut.clip, r);
        if (!cut.clip.empty()) playCalls(target_, &cut, &cut + 1, clip);
      }
    }
  }
  if (composeInTexture_) {
    SDL_SetRenderTarget(target_, nullptr);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_RenderCopy(target_, frame_, nullptr, nullptr);
  }
  SDL_RenderSetClipRect(target_, nullptr);
  std::swap(last_, calls);
}

}  // namespace plat
