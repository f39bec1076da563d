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

}  // namespace

SpritePlacement placeSprite(const Sprite& s, const WorldTransform& t, const View& v,
                            PlacementTools& tools) {
  SpritePlacement p;
  if (s.image.empty() || s.color.a <= 0) return p;
  const Shape shape = shapeOf(s, t, v);
  if (!shape.shows()) return p;
  p.texture = tools.textures.get(tools.images, s.image, shape.w, shape.h);
  if (!p.texture) return p;
  finish(p, s, t, v, shape, tools);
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

const SpritePlacement& KeptPlacement::place(const Sprite& s, const WorldTransform& t, const View& v,
                                            PlacementTools& tools, std::uint64_t setting) {
  static_assert(sizeof(WorldTransform) == 9 * sizeof(float));
  const bool sameSprite = sprite_ == &s && setting_ != 0 && sameDrawnFields(s);
  if (sameSprite && whole_ && setting == setting_ && sameBits<9>(&t, &t_)) {
    if (!placed_.texture) return placed_;  // nothing to draw, from the fields alone
    if (tools.textures.again(ticket_)) {
      if (tools.materials && !material_.empty())
        placed_.offset = tools.materials->offset(material_);
      return placed_;
    }
  }
  // Worked out again; the texture is taken again where the image and its size stayed.
  const bool sameImage = sameSprite || s.image == image_;
  const SpritePlacement before = placed_;
  placed_ = {};
  whole_ = true;
  sprite_ = &s;
  setting_ = setting;
  t_ = t;
  keepDrawnFields(s);
  const Images* imagesBefore = images_;
  images_ = &tools.images;
  if (s.image.empty() || s.color.a <= 0) return placed_;
  const Shape shape = shapeOf(s, t, v);
  if (!shape.shows()) return placed_;
  if (ticket_.texture && sameImage && imagesBefore == &tools.images &&
      sameBits<1>(&shape.w, &before.w) && sameBits<1>(&shape.h, &before.h))
    placed_.texture = tools.textures.again(ticket_);
  if (!placed_.texture)
    placed_.texture = tools.textures.get(tools.images, s.image, shape.w, shape.h, &ticket_);
  if (!placed_.texture) {
    whole_ = false;  // a texture that could not be made now may be made on a later frame
    return placed_;
  }
  finish(placed_, s, t, v, shape, tools);
  return placed_;
}

}  // namespace plat
