/*
 * Builds the mapping from a layer to screen pixels, from a camera or from a canvas, so that
 * toScreen serves both. toLayer brings a world point into canvas space or leaves it as it is;
 * origin, scale and centre then apply, with y flipped.
 */
#include "platform/render/View.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"

namespace plat {

View View::ofCamera(const Camera& camera, int w, int h) {
  Camera::Rect v = camera.viewport(w, h);
  View view;
  view.cx = v.x + v.w * 0.5f;
  view.cy = v.y + v.h * 0.5f;
  // A picture 640 pixels high with size 5 gives 64 pixels per unit. A size of 0 or less gives
  // scale 0, which puts every point on the centre.
  view.scale = camera.size > 0 ? v.h / (2 * camera.size) : 0;
  view.origin = camera.object().position();
  // Both edges are rounded and the width is their difference: x 0.4 and w 10.2 give edges 0 and
  // 11, where rounding w alone would lose a pixel.
  int x0 = static_cast<int>(std::lround(v.x)), y0 = static_cast<int>(std::lround(v.y));
  view.bounds = {x0, y0, static_cast<int>(std::lround(v.x + v.w)) - x0,
                 static_cast<int>(std::lround(v.y + v.h)) - y0};
  return view;
}

View View::ofCanvas(const Canvas& canvas, int w, int h) {
  View view;
  view.cx = static_cast<float>(w) * 0.5f;
  view.cy = static_cast<float>(h) * 0.5f;
  view.scale = canvas.scaleFor(w, h);
  // origin stays zero here, as toLayer already measures from the canvas object.
  view.canvas = &canvas.object();
  view.canvasTurn = canvas.object().rotation().z;
  view.canvasScale = canvas.object().lossyScale();
  view.bounds = {0, 0, w, h};
  return view;
}

Vec3 View::toLayer(Vec3 world) const {
  return canvas ? canvas->inverseTransformPoint(world) : world;
}

Vec2 View::toScreen(Vec3 world) const {
  Vec3 p = toLayer(world);
  return {cx + (p.x - origin.x) * scale, cy - (p.y - origin.y) * scale};
}

float View::turnOf(const Object& o) const {
  return turnOf(o.rotation());
}

Vec3 View::scaleOf(const Object& o) const {
  return scaleOf(o.lossyScale());
}

}  // namespace plat
