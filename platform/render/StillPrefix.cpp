#include "platform/render/StillPrefix.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace plat {

StillPrefix::StillPrefix(SDL_Renderer* target) : target_(target) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(target, &info) != 0) return;
  targets_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  bool software = std::strcmp(info.name, "software") == 0;
  composeInTexture_ = targets_ && !software;
  keepsOutput_ = software;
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

// Whether `c` cut to a rectangle draws there the pixels it draws whole: a clear, a fill, or a
// picture copied pixel for pixel (unscaled, unturned, unflipped). The software renderer samples
// a scaled or turned picture from where its cut part starts, which moves its pixels.
bool cutsExactly(const DrawCall& c) {
  if (c.kind != DrawCall::Copy) return true;
  if (c.angle != 0 || c.flip != 0) return false;
  int w = c.src[2], h = c.src[3];
  if (!c.hasSrc && SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h) != 0) return false;
  return w == static_cast<int>(c.dst[2]) && h == static_cast<int>(c.dst[3]);
}

long area(const PixelRect& r) {
  return static_cast<long>(r.w) * r.h;
}

// Adds `box` to a few rectangles that cover every box added: it joins one it meets, or, when
// there are enough, the one it grows least. False when they covered it already.
bool cover(std::vector<PixelRect>& rects, PixelRect box) {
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
    return true;
  }
  if (intersect(rects[best], box) == box) return false;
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
  return true;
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
    outputHoldsLast_ = false;
  }
  // How long each call at the frame's start has stood as it is.
  size_t same = 0, both = std::min(calls.size(), last_.size());
  while (same < both && calls[same] == last_[same]) ++same;
  stillFor_.resize(same, 0);
  for (int& frames : stillFor_) ++frames;
  size_t settled = 0;
  while (settled < same && stillFor_[settled] >= kSettleFrames) ++settled;
  if (enabled_ && outputHoldsLast_ && same == calls.size() && same == last_.size()) {
    // Nothing changed: the output (or the frame texture, and the window it went to) holds this
    // frame already. Nothing is drawn, nothing needs presenting.
    changed_.clear();
    changedOnly_ = true;
    std::swap(last_, calls);
    return;
  }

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
  changedOnly_ = false;
  if (use > 0 && composeInTexture_ && keptBefore > 0 && findChanged(calls, same)) {
    drawChangedClipped(calls, use);
  } else if (enabled_ && keepsOutput_ && outputHoldsLast_ && findChanged(calls, same) &&
             growOverCalls(calls, use)) {
    drawChangedWhole(calls, use);
    changedOnly_ = true;
  } else {
    if (use > 0) SDL_RenderCopy(target_, still_, nullptr, nullptr);
    playCalls(target_, calls.data() + use, calls.data() + calls.size(), clip);
  }
  if (composeInTexture_) {
    SDL_SetRenderTarget(target_, nullptr);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_RenderCopy(target_, frame_, nullptr, nullptr);
  }
  SDL_RenderSetClipRect(target_, nullptr);
  std::swap(last_, calls);
  outputHoldsLast_ = keepsOutput_ || composeInTexture_;
}

PixelRect StillPrefix::widened(const DrawCall& c) const {
  // A margin of a pixel or two takes in what rounding may add to a turned picture's box.
  constexpr int kMargin = 2;
  if (c.box.empty()) return c.box;
  return intersect({0, 0, width_, height_}, {c.box.x - kMargin, c.box.y - kMargin,
                                             c.box.w + 2 * kMargin, c.box.h + 2 * kMargin});
}

bool StillPrefix::findChanged(const std::vector<DrawCall>& calls, size_t same) {
  // Only the calls between the start and the end both frames share touch pixels that change,
  // where they were and where they are.
  changed_.clear();
  size_t oldEnd = last_.size(), newEnd = calls.size();
  while (oldEnd > same && newEnd > same && last_[oldEnd - 1] == calls[newEnd - 1])
    --oldEnd, --newEnd;
  // Once most of the output changed, the rest need not be looked at.
  for (size_t i = same; i < oldEnd; ++i)
    if (PixelRect b = widened(last_[i]); !b.empty() && cover(changed_, b) && !mostlyUnchanged())
      return false;
  for (size_t i = same; i < newEnd; ++i)
    if (PixelRect b = widened(calls[i]); !b.empty() && cover(changed_, b) && !mostlyUnchanged())
      return false;
  return true;
}

bool StillPrefix::mostlyUnchanged() const {
  long covered = 0;
  for (const PixelRect& r : changed_) covered += area(r);
  return covered * 4 <= static_cast<long>(width_) * height_ * 3;
}

bool StillPrefix::growOverCalls(const std::vector<DrawCall>& calls, size_t from) {
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = from; i < calls.size(); ++i) {
      if (cutsExactly(calls[i])) continue;
      PixelRect b = widened(calls[i]);
      for (const PixelRect& r : changed_) {
        PixelRect met = intersect(r, b);
        if (met.empty() || met == b) continue;
        cover(changed_, b);
        grew = true;
        break;
      }
    }
    if (grew && !mostlyUnchanged()) return false;
  }
  return true;
}

void StillPrefix::drawChangedClipped(const std::vector<DrawCall>& calls, size_t use) {
  // The frame texture holds the last frame: the kept run (as it stood then, which is where it
  // still stands outside the calls it gained) and the last frame's later calls. The changed
  // rectangles come back from the kept copy, and every later call over them is drawn again,
  // clipped to them (a clip cuts these renderers' pixels without moving them).
  PixelRect clip{0, 0, width_, height_};
  for (const PixelRect& r : changed_) {
    SDL_Rect sr{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(target_, still_, &sr, &sr);
  }
  for (size_t i = use; i < calls.size(); ++i) {
    PixelRect b = widened(calls[i]);
    for (const PixelRect& r : changed_) {
      if (intersect(b, r).empty()) continue;
      DrawCall cut = calls[i];
      cut.clip = intersect(cut.clip, r);
      if (!cut.clip.empty()) playCalls(target_, &cut, &cut + 1, clip);
    }
  }
}

void StillPrefix::drawChangedWhole(const std::vector<DrawCall>& calls, size_t use) {
  // The output holds the last frame. Each changed rectangle comes back from the kept copy, and
  // every later call over it is drawn again: cut to it where that draws the same pixels (a
  // clear, a fill, a picture copied pixel for pixel), else whole: the rectangles have grown to
  // take in every such picture that meets them, so that none is clipped, which would change how
  // the software renderer samples a scaled or turned one.
  PixelRect clip{0, 0, width_, height_};
  if (use > 0)
    for (const PixelRect& r : changed_) {
      SDL_Rect sr{r.x, r.y, r.w, r.h};
      SDL_RenderCopy(target_, still_, &sr, &sr);
    }
  for (size_t i = use; i < calls.size(); ++i) {
    const DrawCall& c = calls[i];
    if (!cutsExactly(c)) {
      PixelRect b = widened(c);
      if (std::any_of(changed_.begin(), changed_.end(),
                      [&](const PixelRect& r) { return !intersect(r, b).empty(); }))
        playCalls(target_, &c, &c + 1, clip);
      continue;
    }
    PixelRect b = widened(c);
    for (const PixelRect& r : changed_) {
      DrawCall cut = c;
      cut.clip = intersect(c.clip, r);
      if (cut.clip.empty() || (c.kind == DrawCall::Copy && intersect(b, r).empty())) continue;
      if (cut.kind == DrawCall::Clear) {
        // A clear ignores the clip: a fill of the same colour sets the same pixels.
        cut.kind = DrawCall::Fill;
        cut.dst[0] = static_cast<float>(cut.clip.x), cut.dst[1] = static_cast<float>(cut.clip.y);
        cut.dst[2] = static_cast<float>(cut.clip.w), cut.dst[3] = static_cast<float>(cut.clip.h);
      }
      playCalls(target_, &cut, &cut + 1, clip);
    }
  }
}

}  // namespace plat
