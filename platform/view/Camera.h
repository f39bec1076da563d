#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {

// An orthographic camera on its object: it looks along +z from the object's world position
// (its rotation and scale are not used). `size` is half the visible height in world units;
// `aspect` is width / height of the picture. The picture keeps its aspect and sits centred on
// the screen, with bars where the screen has another shape. Screen points are pixels from the
// top-left corner of the screen, y down, continuous (pixel (i, j) covers [i, i+1) x [j, j+1)).
// Drawing goes through the same viewport and worldToScreen, so a point converted here lands
// where it is drawn.
class Camera : public Component {
  PLAT_COMPONENT(Camera)
 public:
  float size = 5;
  float aspect = 1.5f;
  Color background{0.55f, 0.8f, 0.95f, 1};

  // The object named "Main Camera" (its Camera), or nullptr.
  static Camera* main();

  struct Rect {
    float x, y, w, h;
  };
  // The picture's place on a screen of w x h pixels.
  Rect viewport(int screenW, int screenH) const;
  Rect viewport() const;  // on the current Screen
  // Screen pixel -> world point `depth` units in front of the camera (z = camera z + depth).
  // Points on the bars map to world points outside the visible rectangle.
  Vec3 screenToWorld(Vec2 screen, float depth = 0) const;
  // World point -> screen pixel (depth is ignored: the projection is orthographic).
  Vec2 worldToScreen(Vec3 world) const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  // The visible world rectangle: (left, bottom) and (right, top).
  Bounds visibleBounds() const;
};

}  // namespace plat
