#pragma once
#include <unordered_map>
#include <vector>

#include "platform/render/SpritePlacement.h"
#include "platform/render/View.h"

namespace plat {

class Canvas;
class Component;
class SpriteMask;
class World;

// What one thing to draw is sorted by: a Sprite, a Particles effect or a TextLabel.
struct DrawKey {
  enum Kind { SpriteKind, ParticlesKind, TextKind } kind;
  const Component* component;
  int order;             // sorting order: higher is drawn later
  float depth;           // distance from the camera along its view (+z): farther is drawn first
  unsigned long serial;  // the object's scene order: earlier is drawn first
  int index;             // the component's place on its object
  bool operator==(const DrawKey&) const = default;
};

// One thing to draw, with a sprite's placement when the list was told how to place them.
struct DrawItem : DrawKey {
  SpritePlacement placed;
  bool operator==(const DrawItem&) const = default;
};

// The items of one layer in drawing order, with the masks that clip them.
struct DrawLayer {
  const Canvas* canvas = nullptr;  // nullptr: the world seen through the main camera
  View view;                       // a canvas's, when placing
  std::vector<DrawItem> items;
  std::vector<const SpriteMask*> masks;
};

// Everything visible in the world: the enabled sprites, particles, text labels and masks of
// active objects. The world layer comes first (items by sorting order, then farther first,
// then scene order), then one layer per canvas (by canvas order, then scene order; items by
// sorting order, then scene order). `cameraZ` is the depth of the main camera.
//
// The objects are read once, in the order the world keeps them (which is close to their order
// in memory); with `placing`, each sprite's placement is worked out there too, so that drawing
// in draw order touches none of them again. Each object's world transform is taken in one pass
// (Object::worldTransform): last frame's where nothing of it changed.
//
// A layer whose items' keys are as in the last frame takes last frame's order instead of being
// sorted again: most frames of a scene change no order. Each sprite's placement is kept too
// (KeptPlacement), by its place in the gathering order, and taken again where nothing it was
// worked out from changed.
class DrawList {
 public:
  struct Placing {
    const View* worldView;  // nullptr: the world layer is not drawn, its sprites are not placed
    int screenW, screenH;
    PlacementTools tools;
  };
  const std::vector<DrawLayer>& collect(const World& world, float cameraZ,
                                        Placing* placing = nullptr);

 private:
  struct Kept {
    std::vector<DrawKey> collected;     // as gathered, in the order of the world's objects
    std::vector<int> slot;              // for each of them, its place in drawing order
    std::vector<KeptPlacement> placed;  // by place in the gathering order
    // What the layer's sprites were last placed through, and the number standing for it.
    View view;
    const TextureCache* textures = nullptr;
    const Images* images = nullptr;
    const Materials* materials = nullptr;
    std::uint64_t setting = 0;
    bool seen = false;
  };
  // A layer's state while this frame gathers it (beside it in `layers_` until the end).
  struct Gathering {
    bool used = false;  // met this frame
    Kept* kept = nullptr;
    size_t count = 0;     // items gathered so far
    bool inOrder = true;  // each of them came with last frame's key, onto its place
  };
  size_t layerOf(const Canvas* canvas, const Placing* placing);
  // Where the item of `key` goes; its placement is left to the caller.
  DrawItem& add(size_t layerIndex, const DrawKey& key);
  void settle(Kept& kept, const View& view, const PlacementTools& tools);
  void leaveOrder(size_t layerIndex);
  void order(size_t layerIndex);

  std::unordered_map<const Canvas*, Kept> kept_;  // by layer: nullptr is the world's
  std::vector<DrawLayer> layers_;                 // the world's first
  std::vector<Gathering> gathering_;
  std::vector<DrawItem> spare_;  // room for one layer's items in another order
  std::uint64_t settings_ = 0;   // the last setting number handed out
};

}  // namespace plat
