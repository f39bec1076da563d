/*
 * Turns a world into one frame in two stages: draw() first walks the layers of the draw list and
 * queues a DrawCall for each fill and picture, then lets PreStretch rewrite that queue and
 * StillPrefix put it on the output. Sprites, particles and labels all end in Impl::copy, which
 * cuts each picture to the rectangles it may show in. The queue, the clip in force and the caches
 * live in Impl and are shared by these steps, so their order inside draw() matters.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/render/DrawCalls.h"
#include "platform/render/DrawList.h"
#include "platform/render/Images.h"
#include "platform/render/Materials.h"
#include "platform/render/OffsetPieces.h"
#include "platform/render/Particles.h"
#include "platform/render/PreStretch.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/StillPrefix.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TextureCache.h"
#include "platform/render/View.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"

namespace plat {

namespace {

Uint8 channel(float v) {
  // Adding 0.5 before the cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The clamp
  // comes first so that values above 1 still fit in eight bits.
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The screen box around `dst` turned by `angle` degrees (clockwise) about `pivot`.
PixelRect turnedBox(const SDL_FRect& dst, double angle, SDL_FPoint pivot) {
  float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
  if (angle != 0) {
    float r = static_cast<float>(angle) * kPi / 180.0f, c = std::cos(r), s = std::sin(r);
    float px = dst.x + pivot.x, py = dst.y + pivot.y;
    // The box starts inside out, so that the first corner sets all four edges wherever the turn
    // sends it.
    x0 = y0 = 1e30f;
    x1 = y1 = -1e30f;
    for (float cx : {dst.x, dst.x + dst.w})
      for (float cy : {dst.y, dst.y + dst.h}) {
        // Screen y runs down, which makes a positive angle clockwise: at 90 degrees a corner 10 to
        // the right of the pivot lands 10 below it.
        float x = px + (cx - px) * c - (cy - py) * s, y = py + (cx - px) * s + (cy - py) * c;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  }
  // Edges round outwards so that partly covered pixels count: x from 10.2 to 15.2 becomes 10 to
  // 16, a width of 6. copy() skips areas outside this box, so it has to hold the whole picture.
  int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
  return {ix0, iy0, static_cast<int>(std::ceil(x1)) - ix0, static_cast<int>(std::ceil(y1)) - iy0};
}

}  // namespace

struct Renderer::Impl {
  // All the caches get the same borrowed SDL renderer, because a texture can only be drawn by the
  // renderer that made it.
  explicit Impl(SDL_Renderer* r) : target(r), textures(r), texts(r), stretches(r), still(r) {}

  SDL_Renderer* target;
  TextureCache textures;
  TextCache texts;
  DrawList drawList;
  PreStretch stretches;
  StillPrefix still;
  std::vector<DrawCall> calls;  // the frame's, in order
  View worldView;
  bool hasWorldView = false;
  // The clip of the call queued last: copy() moves it on, and draw() sets it back to the whole
  // output.
  PixelRect clip;
  std::vector<PixelRect> whole;  // the bounds of the view being drawn, alone

  void fill(Color c, const PixelRect& r) {
    DrawCall call;
    call.kind = DrawCall::Fill;
    call.r = channel(c.r), call.g = channel(c.g), call.b = channel(c.b), call.a = 255;
    call.dst[0] = static_cast<float>(r.x), call.dst[1] = static_cast<float>(r.y);
    call.dst[2] = static_cast<float>(r.w), call.dst[3] = static_cast<float>(r.h);
    call.clip = clip;
    call.box = intersect(clip, r);
    calls.push_back(call);
  }

  // Draws `t` (or its part `src`) at `dst` once per rectangle of `region` that it touches,
  // clipped to it. A picture stays inside its screen box, so the clip only has to cut it where
  // the box leaves the rectangle: when the clip in force cuts the box just as the rectangle
  // does, it is kept, and runs of pictures draw without a change of state between them (which
  // lets a hardware renderer batch them). Otherwise the clip becomes the rectangle itself, which
  // serves the pictures after it too.
  void copy(SDL_Texture* t, Color tint, const SDL_FRect& dst, double angle, SDL_FPoint pivot,
            int flip, const std::vector<PixelRect>& region, const SDL_Rect* src = nullptr) {
    PixelRect box = turnedBox(dst, angle, pivot);
    for (const PixelRect& area : region) {
      PixelRect c = intersect(area, box);
      if (c.empty()) continue;
      // Say the clip is 0 to 100 and the area 0 to 50. A picture at 40 to 60 may show only up to
      // 50, so the clip becomes the area; one at 10 to 30 is cut by neither and keeps the old
      // clip.
      if (intersect(clip, box) != c) clip = area;
      DrawCall call;
      call.r = channel(tint.r), call.g = channel(tint.g), call.b = channel(tint.b);
      call.a = channel(tint.a);
      call.flip = static_cast<uint8_t>(flip);
      call.texture = t;
      if (src) {
        call.hasSrc = true;
        call.src[0] = src->x, call.src[1] = src->y, call.src[2] = src->w, call.src[3] = src->h;
      }
      call.dst[0] = dst.x, call.dst[1] = dst.y, call.dst[2] = dst.w, call.dst[3] = dst.h;
      call.pivot[0] = pivot.x, call.pivot[1] = pivot.y;
      call.angle = angle;
      call.clip = clip;
      call.box = c;
      calls.push_back(call);
    }
  }

  // Draws `t` at `dst` slid by a material's texture offset: in pieces that meet on whole
  // pixels, each flipped and turned as the whole picture would be.
  void copySlid(SDL_Texture* t, Color tint, Vec2 offset, const SDL_FRect& dst, double angle,
                SDL_FPoint pivot, int flip, const std::vector<PixelRect>& region) {
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    OffsetPieces pieces = offsetPieces(tw, th, offset);
    // Edges are rounded, not sizes, here and for each piece below, so neighbours share their edge.
    // From 10 to 21 with a split at 0.25, the split falls on 12.75 and rounds to 13: the pieces
    // cover 10 to 13 and 13 to 21.
    float x0 = std::round(dst.x), x1 = std::round(dst.x + dst.w);
    float y0 = std::round(dst.y), y1 = std::round(dst.y + dst.h);
    SDL_FPoint centre{dst.x + pivot.x, dst.y + pivot.y};
    bool flipX = flip & SDL_FLIP_HORIZONTAL, flipY = flip & SDL_FLIP_VERTICAL;
    for (int i = 0; i < pieces.count; ++i) {
      const OffsetPiece& p = pieces.piece[i];
      // A flipped picture mirrors where its pieces go as well as each piece.
      float fx0 = flipX ? 1 - p.x1 : p.x0, fx1 = flipX ? 1 - p.x0 : p.x1;
      // A piece covering 0 to 0.25 goes to 0.75 to 1 when flipped; its ends swap roles so that the
      // start stays the smaller one and sizes stay positive.
      float fy0 = flipY ? 1 - p.y1 : p.y0, fy1 = flipY ? 1 - p.y0 : p.y1;
      float px0 = std::round(x0 + (x1 - x0) * fx0), px1 = std::round(x0 + (x1 - x0) * fx1);
      float py0 = std::round(y0 + (y1 - y0) * fy0), py1 = std::round(y0 + (y1 - y0) * fy1);
      SDL_Rect src{p.src.x, p.src.y, p.src.w, p.src.h};
      // SDL counts the pivot from the corner of what it draws, so the common centre is restated
      // for each piece. All of them then turn about the same screen point and keep together.
      copy(t, tint, {px0, py0, px1 - px0, py1 - py0}, angle, {centre.x - px0, centre.y - py0}, flip,
           region, &src);
    }
  }

  void drawSprite(const SpritePlacement& p, const MaskRegion& masks) {
    if (!p.texture) return;
    auto interaction = static_cast<MaskInteraction>(p.maskInteraction);
    // Any other value, None included, gets the view's bounds alone, so masks do not touch it.
    const std::vector<PixelRect>& region =
        interaction == MaskInteraction::VisibleInsideMask    ? masks.inside
        : interaction == MaskInteraction::VisibleOutsideMask ? masks.outside
                                                             : whole;
    SDL_FRect dst{p.x, p.y, p.w, p.h};
    SDL_FPoint pivot{p.pivotX, p.pivotY};
    if (p.offset == Vec2{})
      copy(p.texture, p.color, dst, p.angle, pivot, p.flip, region);
    else
      copySlid(p.texture, p.color, p.offset, dst, p.angle, pivot, p.flip, region);
  }

  void drawParticles(Images& images, const Particles& p, const View& v) {
    if (p.living().empty()) return;
    for (const auto& particle : p.living()) {
      float side = p.sizeOf(particle) * v.scale;
      Color c = p.colorOf(particle);
      if (side < 0.01f || c.a <= 0) continue;
      SDL_Texture* t = p.image.empty() ? textures.dot() : textures.get(images, p.image, side, side);
      // The particles share one image, so a failed look-up ends the drawing of all that remain.
      if (!t) return;
      Vec2 at = v.toScreen(particle.position);
      copy(t, c, {at.x - side / 2, at.y - side / 2, side, side}, 0, {}, SDL_FLIP_NONE, whole);
    }
  }

  void drawText(const TextLabel& label, const View& v) {
    const Object& o = label.object();
    Vec3 scale = v.scaleOf(o);
    float exact = label.size * std::fabs(scale.y) * v.scale;
    if (exact < 1 || label.color.a <= 0) return;
    // Large text comes in steps of about 10 % and is scaled to its size, so that a label
    // that grows or shrinks in a tween is not laid out again on every frame.
    int pixels = static_cast<int>(std::lround(exact));
    // An exact size of 30 is 2.34 steps of 1.1 above 24, so it takes step 3: 24 * 1.331 rounds to
    // 32, and `fit` scales the result by 30 / 32. Sizes up to the next step reuse that layout. The
    // 1e-4 keeps a size that sits on a step from being pushed to the next by rounding error.
    if (pixels > 24)
      pixels = static_cast<int>(std::lround(
          24 * std::pow(1.1f, std::ceil(std::log(exact / 24) / std::log(1.1f) - 1e-4f))));
    const TextCache::Text* text = texts.get(label.text, pixels, label.bold);
    if (!text) return;
    float fit = exact / static_cast<float>(pixels);
    // The layout follows the vertical scale only, so the sideways scale is made up by stretching:
    // a scale of 2 by 1 draws the text twice as wide.
    float stretch = scale.y != 0 ? std::fabs(scale.x / scale.y) : 1;
    float w = static_cast<float>(text->width) * stretch * fit;
    float h = static_cast<float>(text->height) * fit;
    // Any alignment but left and right centres the text. `ax` serves as both shift and pivot, so
    // the label turns about its object's position; the turn is negated because SDL's angles run
    // clockwise.
    float ax = label.alignment == "left" ? 0 : label.alignment == "right" ? w : w / 2;
    Vec2 at = v.toScreen(o.position());
    copy(text->texture, label.color, {at.x - ax, at.y - h / 2, w, h}, -v.turnOf(o), {ax, h / 2},
         SDL_FLIP_NONE, whole);
  }

  void drawLayer(Images& images, const DrawLayer& layer, const View& v) {
    std::vector<PixelRect> maskRects;
    for (const SpriteMask* m : layer.masks) {
      Vec3 corners[4];
      m->worldCorners(corners);
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      for (Vec3 c : corners) {
        Vec2 p = v.toScreen(c);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
        y1 = std::max(y1, p.y);
      }
      // Rounding the edges rather than the width lets masks that share an edge in the world share
      // it in pixels: 10.4 to 20.6 becomes 10 to 21, a width of 11.
      int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
      maskRects.push_back({ix0, iy0, static_cast<int>(std::lround(x1)) - ix0,
                           static_cast<int>(std::lround(y1)) - iy0});
    }
    // The regions are worked out once and shared by the layer's sprites. Particles and text take
    // `whole` instead, so masks do not cut them; it has to be set anew for each layer, as each has
    // its own bounds.
    MaskRegion masks = splitByMasks(v.bounds, maskRects);
    whole.assign(1, v.bounds);
    for (const DrawItem& item : layer.items) {
      switch (item.kind) {
        case DrawItem::SpriteKind:
          drawSprite(item.placed, masks);
          break;
        // The cast checks nothing: the item's kind alone vouches for the component's type.
        case DrawItem::ParticlesKind:
          drawParticles(images, static_cast<const Particles&>(*item.component), v);
          break;
        case DrawItem::TextKind:
          drawText(static_cast<const TextLabel&>(*item.component), v);
          break;
      }
    }
  }
};

Renderer::Renderer(SDL_Renderer* target) : impl_(std::make_unique<Impl>(target)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
Renderer::~Renderer() = default;

SDL_Renderer* Renderer::target() const {
  return impl_->target;
}

void Renderer::draw(World& world) {
  Impl& d = *impl_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(d.target, &w, &h);
  // SDL keeps the clip and blend mode that were last set on the target, so both are reset;
  // `d.clip` starts as the whole output to match.
  SDL_RenderSetClipRect(d.target, nullptr);
  SDL_SetRenderDrawBlendMode(d.target, SDL_BLENDMODE_NONE);
  d.clip = {0, 0, w, h};
  d.calls.clear();
  DrawCall clear;
  clear.kind = DrawCall::Clear;
  clear.r = clear.g = clear.b = 0;
  clear.clip = clear.box = d.clip;
  d.calls.push_back(clear);
  Object* camObject = world.find("Main Camera");
  Camera* camera = camObject ? camObject->get<Camera>() : nullptr;
  // Without an active main camera the world layer is skipped while canvases are still drawn.
  // `worldView` then holds an older frame's view, so it may be read only when this flag is set.
  d.hasWorldView = camera && camera->isActiveAndEnabled();
  if (d.hasWorldView) d.worldView = View::ofCamera(*camera, w, h);
  Images& images = world.service<Images>();
  DrawList::Placing placing{d.hasWorldView ? &d.worldView : nullptr,
                            w,
                            h,
                            {d.textures, images, world.findService<Materials>()}};
  const std::vector<DrawLayer>& layers =
      d.drawList.collect(world, d.hasWorldView ? d.worldView.origin.z : 0, &placing);
  for (const DrawLayer& layer : layers) {
    if (!layer.canvas) {
      if (!d.hasWorldView) continue;
      d.fill(camera->background, d.worldView.bounds);
      d.drawLayer(images, layer, d.worldView);
    } else {
      d.drawLayer(images, layer, layer.view);
    }
  }
  // The stretches have to be swapped in before the calls are drawn. The calls hold bare texture
  // pointers, so the caches end their frame, when they may let textures go, only after the
  // drawing.
  d.stretches.apply(d.calls, w, h);
  d.still.draw(d.calls, w, h);
  d.stretches.endFrame();
  d.textures.endFrame();
  d.texts.endFrame();
}

const View* Renderer::worldView() const {
  // This points into the renderer's own state, so the next draw() changes what a caller still
  // holds.
  return impl_->hasWorldView ? &impl_->worldView : nullptr;
}

void Renderer::keepStill(bool on) {
  impl_->still.setEnabled(on);
}

size_t Renderer::keptCalls() const {
  return impl_->still.keptCalls();
}

const std::vector<PixelRect>* Renderer::changedRects() const {
  return impl_->still.changed();
}

void Renderer::redrawWhole() {
  impl_->still.forgetOutput();
}

TextCache& Renderer::texts() {
  return impl_->texts;
}

}  // namespace plat
