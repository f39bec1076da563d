#pragma once
#include "platform/core/Math.h"
#include "platform/render/MaskRegion.h"

namespace plat {

class Camera;
class Canvas;
class Object;

// How the points of one layer map to screen pixels: the world through a camera (units are
// world units) or a canvas (units are reference pixels from the canvas object). y goes up in
// the layer and down on the screen.
struct View {
  float cx = 0, cy = 0;  // the screen point of `origin`
  float scale = 1;       // pixels per layer unit
  Vec3 origin;           // in layer space
  const Object* canvas = nullptr;
  float canvasTurn = 0;       // the canvas object's world turn about z, taken once per frame
  Vec3 canvasScale{1, 1, 1};  // and its world scale
  PixelRect bounds;           // the screen area the layer may draw into

  static View ofCamera(const Camera& camera, int screenW, int screenH);
  static View ofCanvas(const Canvas& canvas, int screenW, int screenH);

  // A world point in layer space, and on the screen.
  Vec3 toLayer(Vec3 world) const;
  Vec2 toScreen(Vec3 world) const;
  // The object's turn about z (degrees) and its scale, in layer space.
  float turnOf(const Object& o) const;
  // The same for an object whose world turn is already known.
  float turnOf(Vec3 worldTurn) const { return worldTurn.z - canvasTurn; }
  Vec3 scaleOf(const Object& o) const;
  // The same for a world scale already known.
  Vec3 scaleOf(Vec3 worldScale) const { return canvas ? div(worldScale, canvasScale) : worldScale; }
};

}  // namespace plat
