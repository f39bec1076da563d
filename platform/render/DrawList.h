#pragma once
#include <unordered_map>
#include <vector>

namespace plat {

class Canvas;
class Component;
class SpriteMask;
class World;

// One thing to draw: a Sprite, a Particles effect or a TextLabel.
struct DrawItem {
  enum Kind { SpriteKind, ParticlesKind, TextKind } kind;
  const Component* component;
  int order;             // sorting order: higher is drawn later
  float depth;           // distance from the camera along its view (+z): farther is drawn first
  unsigned long serial;  // the object's scene order: earlier is drawn first
  int index;             // the component's place on its object
  bool operator==(const DrawItem&) const = default;
};

// The items of one layer in drawing order, with the masks that clip them.
struct DrawLayer {
  const Canvas* canvas = nullptr;  // nullptr: the world seen through the main camera
  std::vector<DrawItem> items;
  std::vector<const SpriteMask*> masks;
};

// Everything visible in the world: the enabled sprites, particles, text labels and masks of
// active objects. The world layer comes first (items by sorting order, then farther first,
// then scene order), then one layer per canvas (by canvas order, then scene order; items by
// sorting order, then scene order). `cameraZ` is the depth of the main camera.
//
// A layer whose items and their keys are as in the last frame takes last frame's order
// instead of being sorted again: most frames of a scene change no order.
class DrawList {
 public:
  const std::vector<DrawLayer>& collect(const World& world, float cameraZ);

 private:
  void order(DrawLayer& layer);

  struct Kept {
    std::vector<DrawItem> collected;  // as gathered, in the order of the world's objects
    std::vector<DrawItem> sorted;
    bool seen = false;
  };
  std::unordered_map<const Canvas*, Kept> kept_;  // by layer: nullptr is the world's
  std::vector<DrawLayer> layers_;
};

}  // namespace plat
