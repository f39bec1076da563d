#pragma once
#include "platform/core/Math.h"

struct SDL_Texture;

namespace plat {

class Images;
class Materials;
class Sprite;
class TextureCache;
struct View;
struct WorldTransform;

// Where a sprite's picture lands on the screen and how it is drawn there: the texture, the
// rectangle (x, y from the top-left), the clockwise turn in degrees about `pivot` (from the
// rectangle's corner), the SDL flip bits, the tint, the masks it heeds (a MaskInteraction) and
// its material's texture offset. Worked out as the draw list gathers the sprite, so drawing
// reads this small record in draw order instead of the sprite and its object.
struct SpritePlacement {
  SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
  float x = 0, y = 0, w = 0, h = 0;
  float angle = 0;
  float pivotX = 0, pivotY = 0;
  int flip = 0;
  Color color;
  int maskInteraction = 0;
  Vec2 offset;
  bool operator==(const SpritePlacement&) const = default;
};

// What placing needs besides the sprite: the textures and images of the target and the world's
// materials (may be none).
struct PlacementTools {
  TextureCache& textures;
  Images& images;
  const Materials* materials;
};

// The sprite, whose object's world transform is `t`, through the layer's view `v`; no texture
// when it shows nothing (no image, no opacity, too small, an image that cannot be read).
SpritePlacement placeSprite(const Sprite& s, const WorldTransform& t, const View& v,
                            PlacementTools& tools);

}  // namespace plat
