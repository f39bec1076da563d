#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/TextureCache.h"

struct SDL_Texture;

namespace plat {

class Images;
class Materials;
class Sprite;
struct View;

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

// One sprite's placement kept from frame to frame with what it was worked out from, so that a
// frame where none of that changed takes it again without its arithmetic or texture look-up:
// the sprite's drawn fields (all of them: they are public and written anywhere), its object's
// world transform, the view and tools (one `setting` number stands for them, a new one each
// time they change), and the texture, taken again through its ticket while the cache still
// holds it. A material's offset is asked for every frame. While the sprite moves, it is placed
// as placeSprite places it and only its transform is kept, so that moving costs no more than
// before; what else it was worked out from is kept from the first frame it stands.
// The answer is, bit for bit, placeSprite's.
class KeptPlacement {
 public:
  void place(const Sprite& s, const WorldTransform& t, const View& v, PlacementTools& tools,
             std::uint64_t setting, SpritePlacement& out);

 private:
  bool sameDrawnFields(const Sprite& s) const;
  void keepDrawnFields(const Sprite& s);

  // What a frame reads of a moving sprite's entry comes first.
  const Sprite* sprite_ = nullptr;
  std::uint64_t setting_ = 0;  // 0: nothing kept
  WorldTransform t_;
  bool placedKept_ = false;  // the fields below and `placed_` are kept for sprite_ at t_
  bool whole_ = false;  // the placement may be taken again (not after a failed texture look-up)
  bool flipX_ = false, flipY_ = false;
  int maskInteraction_ = 0;
  Color color_;
  Vec2 size_, pivot_;
  TextureCache::Ticket ticket_;
  std::string image_, material_;
  SpritePlacement placed_;
};

}  // namespace plat
