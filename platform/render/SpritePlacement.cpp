#include "platform/render/SpritePlacement.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/Materials.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/render/View.h"

namespace plat {

SpritePlacement placeSprite(const Sprite& s, const WorldTransform& t, const View& v,
                            PlacementTools& tools) {
  SpritePlacement p;
  if (s.image.empty() || s.color.a <= 0) return p;
  Vec3 scale = v.scaleOf(t.scale), turn = t.rotation;
  // Turning about x or y shortens the picture as seen along z.
  float w = s.size.x * scale.x * (turn.y == 0 ? 1 : std::cos(degToRad(turn.y)));
  float h = s.size.y * scale.y * (turn.x == 0 ? 1 : std::cos(degToRad(turn.x)));
  bool flipX = (w < 0) != s.flipX, flipY = (h < 0) != s.flipY;
  w = std::fabs(w) * v.scale;
  h = std::fabs(h) * v.scale;
  if (w < 0.01f || h < 0.01f) return p;
  p.texture = tools.textures.get(tools.images, s.image, w, h);
  if (!p.texture) return p;
  // Flipping mirrors the picture about its pivot.
  float px = flipX ? 1 - s.pivot.x : s.pivot.x, py = flipY ? 1 - s.pivot.y : s.pivot.y;
  Vec2 at = v.toScreen(t.position);
  p.x = at.x - px * w;
  p.y = at.y - (1 - py) * h;
  p.w = w;
  p.h = h;
  p.pivotX = px * w;
  p.pivotY = (1 - py) * h;
  p.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  p.angle = -v.turnOf(turn);
  p.color = s.color;
  p.maskInteraction = s.maskInteraction;
  if (tools.materials && !s.material.empty()) p.offset = tools.materials->offset(s.material);
  return p;
}

}  // namespace plat
