#pragma once
#include <string>
#include <vector>
#include "platform/core/Math.h"

#include "platform/core/Object.h"
#include "platform/core/Type.h"
#include "platform/core/World.h"

namespace plat {

// Makes the sprites, particles and text labels of its object and descendants screen-space: a
// full-screen layer drawn above the world, whatever the camera does. Positions and sizes under
// the canvas are reference pixels measured from the canvas object (x right, y up, at the centre
// of the screen). The reference resolution is `reference` (1920 x 1080) on a landscape screen
// and its transpose on a portrait one (unless `turns` is false: a canvas laid out for
// landscape only keeps its landscape reference), scaled uniformly so that it fits the screen.
// Canvases are drawn by `order`, then in scene order.
class Canvas final : public Component {
  PLAT_COMPONENT(Canvas)
 public:
  int order = 0;
  Vec2 reference{1920, 1080};
  bool turns = true;  // whether the reference turns with a portrait screen

  // Screen pixels per reference pixel on a screen of w x h pixels.
  float scaleFor(int screenW, int screenH) const;

  void awake() override;
  void onDestroy() override;
};

// Makes the template `templateName` (its root carries a Canvas) and draws it above every other
// canvas: order one higher than the highest of the others (2 when there is none), reference
// resolution 1920 x 1080 on a landscape screen and 1080 x 1920 on a portrait one. nullptr (and
// a log line) when the template cannot be made.
Object* instantiateOnTop(World& world, const std::string& templateName);

// The living canvases, so ray tests can tell cheaply whether a volume sits on one.
struct Canvases : Service {
  std::vector<Canvas*> all;
  // The canvas `o` sits on (itself or a parent carrying one), or nullptr.
  const Canvas* canvasOf(const Object& o) const;
};

}  // namespace plat
