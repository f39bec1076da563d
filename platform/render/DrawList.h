#pragma once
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
std::vector<DrawLayer> collectDrawList(const World& world, float cameraZ);

}  // namespace plat
