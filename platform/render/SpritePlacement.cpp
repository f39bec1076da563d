/*
 * Works out where a sprite lands on the screen, afresh or from a kept answer. shapeOf gives size
 * and flips, the texture cache is asked for a picture of that size, and finish fills in place,
 * pivot, turn and tint. KeptPlacement stands in front of this: a sprite that is new or moving is
 * placed straight into the caller's record, its first frame at rest is placed and kept, and later
 * ones copy that while nothing changes.
 */
#include "platform/render/SpritePlacement.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/SameBits.h"
#include "platform/render/Materials.h"
#include "platform/render/Sprite.h"
#include "platform/render/View.h"

namespace plat {

namespace {

// The picture's size on the screen and its flips; nothing shows when it is too small.
struct Shape {
  float w, h;
  bool flipX, flipY;
  bool shows() const { return w >= 0.01f && h >= 0.01f; }
};

Shape shapeOf(const Sprite& s, const WorldTransform& t, const View& v) {
  Vec3 scale = v.scaleOf(t.scale), turn = t.rotation;
  // Turning about x or y shortens the picture as seen along z.
  float w = s.size.x * scale.x * (turn.y == 0 ? 1 : std::cos(degToRad(turn.y)));
  float h = s.size.y * scale.y * (turn.x == 0 ? 1 : std::cos(degToRad(turn.x)));
  // A negative size means mirrored and cancels a flip set on the sprite: turn.y = 180 gives a
  // cosine of -1, so an unflipped sprite shows flipped and a flipped one does not.
  bool flipX = (w < 0) != s.flipX, flipY = (h < 0) != s.flipY;
  return {std::fabs(w) * v.scale, std::fabs(h) * v.scale, flipX, flipY};
}

// The rest of the placement, once its texture is known.
void finish(SpritePlacement& p, const Sprite& s, const WorldTransform& t, const View& v,
            const Shape& shape, const PlacementTools& tools) {
  const float w = shape.w, h = shape.h;
  // Flipping mirrors the picture about its pivot.
  float px = shape.flipX ? 1 - s.pivot.x : s.pivot.x;
  float py = shape.flipY ? 1 - s.pivot.y : s.pivot.y;
  Vec2 at = v.toScreen(t.position);
  p.x = at.x - px * w;
  // The pivot counts from the bottom while screen y runs down: with h = 100 and py = 0.25 the top
  // edge lies 75 above the pivot's point.
  p.y = at.y - (1 - py) * h;
  p.w = w;
  p.h = h;
  p.pivotX = px * w;
  p.pivotY = (1 - py) * h;
  p.flip = (shape.flipX ? SDL_FLIP_HORIZONTAL : 0) | (shape.flipY ? SDL_FLIP_VERTICAL : 0);
  p.angle = -v.turnOf(t.rotation);
  p.color = s.color;
  p.maskInteraction = s.maskInteraction;
  p.offset = {};
  if (tools.materials && !s.material.empty()) p.offset = tools.materials->offset(s.material);
}

// False when the texture could not be had (it may be on a later frame).
bool placeInto(SpritePlacement& p, const Sprite& s, const WorldTransform& t, const View& v,
               PlacementTools& tools, TextureCache::Ticket* ticket) {
  p = {};
  // Having nothing to show counts as success, so the empty record may be kept; only a failed
  // texture look-up returns false.
  if (s.image.empty() || s.color.a <= 0) return true;
  const Shape shape = shapeOf(s, t, v);
  if (!shape.shows()) return true;
  p.texture = tools.textures.get(tools.images, s.image, shape.w, shape.h, ticket);
  if (!p.texture) return false;
  finish(p, s, t, v, shape, tools);
  return true;
}

}  // namespace

SpritePlacement placeSprite(const Sprite& s, const WorldTransform& t, const View& v,
                            PlacementTools& tools) {
  SpritePlacement p;
  placeInto(p, s, t, v, tools, nullptr);
  return p;
}

bool KeptPlacement::sameDrawnFields(const Sprite& s) const {
  static_assert(sizeof(Color) == 4 * sizeof(float) && sizeof(Vec2) == 2 * sizeof(float));
  return sameBits<4>(&s.color, &color_) && sameBits<2>(&s.size, &size_) &&
         sameBits<2>(&s.pivot, &pivot_) && s.flipX == flipX_ && s.flipY == flipY_ &&
         s.maskInteraction == maskInteraction_ && s.image == image_ && s.material == material_;
}

void KeptPlacement::keepDrawnFields(const Sprite& s) {
  color_ = s.color;
  size_ = s.size;
  pivot_ = s.pivot;
  flipX_ = s.flipX;
  flipY_ = s.flipY;
  maskInteraction_ = s.maskInteraction;
  if (image_ != s.image) image_ = s.image;
  if (material_ != s.material) material_ = s.material;
}

void KeptPlacement::place(const Sprite& s, const WorldTransform& t, const View& v,
                          PlacementTools& tools, std::uint64_t setting, SpritePlacement& out) {
  // The transform is compared as nine floats, so a field added to it has to stop the build here.
  static_assert(sizeof(WorldTransform) == 9 * sizeof(float));
  if (sprite_ != &s || setting != setting_ || !sameBits<9>(&t, &t_)) {
    sprite_ = &s;
    setting_ = setting;
    t_ = t;
    placedKept_ = false;
    placeInto(out, s, t, v, tools, nullptr);
    return;
  }
  if (placedKept_ && whole_ && sameDrawnFields(s) &&
      (!placed_.texture || tools.textures.again(ticket_))) {
    // An offset can change without the sprite or the setting changing, so it is refreshed in the
    // kept record.
    if (placed_.texture && tools.materials && !material_.empty())
      placed_.offset = tools.materials->offset(material_);
    out = placed_;
    return;
  }
  keepDrawnFields(s);
  placedKept_ = true;
  // After a failed look-up `whole_` is false, so the next frame asks for the texture again even if
  // nothing changed.
  whole_ = placeInto(placed_, s, t, v, tools, &ticket_);
  out = placed_;
}

}  // namespace plat
