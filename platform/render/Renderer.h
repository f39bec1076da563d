#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/MaskRegion.h"

struct SDL_Renderer;

namespace plat {

class TextCache;
class World;
struct View;

// Draws a World into an SDL renderer (a window's, or a software one on a surface). A frame is
// black, with the main camera's viewport filled in the camera's background colour (bars
// outside it stay black); then the world layer through the main camera, clipped to the
// viewport, and the canvases above it (see DrawList.h for the order). Sprites stretch their
// image to size x world scale, turn with the world rotation about z, flip, and multiply by
// their colour and opacity; masks clip them (see SpriteMask.h). Nothing is presented. What
// stood still at the start of the drawing order is drawn from a kept copy (StillPrefix.h).
class Renderer {
 public:
  // `target` is not owned and must outlive the renderer.
  explicit Renderer(SDL_Renderer* target);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the world's current frame over the whole output of the target.
  void draw(World& world);
  SDL_Renderer* target() const;
  // Whether the still start of a frame is kept (on unless told): off, every frame is drawn
  // whole, pixel for pixel the same.
  void keepStill(bool on);
  // How many of the last frame's draw calls came from the kept copy (0: none).
  size_t keptCalls() const;
  // Where the last frame differs from the one before, when only that was drawn (SDL's software
  // renderer, whose output keeps its pixels): only these rectangles need presenting; none when
  // nothing changed (on any renderer: the output and the window hold the
  // frame already, and reading it back needs a frame drawn after redrawWhole()). nullptr when
  // the whole output was drawn.
  const std::vector<PixelRect>* changedRects() const;
  // The output's pixels are no longer the last frame's (drawn over, or lost with a window's
  // surface): the next frame is drawn whole.
  void redrawWhole();
  // The world layer's view of the last drawn frame, or nullptr when it had none (no active
  // main camera). Drawing over a frame (the window host's debug overlay) goes through it.
  const View* worldView() const;
  // The texts of this target, for drawing over a frame.
  TextCache& texts();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
