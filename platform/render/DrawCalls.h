#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/MaskRegion.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

// One call to SDL's renderer, as the Renderer's passes decide it: everything that makes its
// pixels, so that two equal calls on equal pixels below draw the same. Textures are compared by
// address: a cached texture is never changed, and one is only let go after frames that did not
// draw it.
struct DrawCall {
  enum Kind : uint8_t { Clear, Fill, Copy } kind = Copy;
  uint8_t r = 255, g = 255, b = 255, a = 255;  // clear or fill colour; a copy's tint
  uint8_t flip = 0;                            // SDL_RendererFlip
  bool hasSrc = false;
  SDL_Texture* texture = nullptr;
  int src[4] = {0, 0, 0, 0};    // the texture's part (hasSrc): x, y, w, h
  float dst[4] = {0, 0, 0, 0};  // x, y, w, h in output pixels (a fill's whole rectangle)
  float pivot[2] = {0, 0};      // the turn's centre, from dst's corner
  double angle = 0;             // degrees, clockwise
  PixelRect clip;               // the clip in force
  PixelRect box;                // the pixels it may touch: its screen box inside the clip
  bool operator==(const DrawCall&) const = default;
};

// Whether SDL draws `c` turned or flipped (SDL_RenderCopyEx): a copy turned by whole turns
// (360 degrees, 720...) and not flipped is drawn as a plain copy.
bool drawnTurned(const DrawCall& c);

// The whole pixels SDL's software renderer puts a copy at: its destination cut toward zero (x,
// y, w, h); false when that is past what an int holds.
bool softwarePixels(const DrawCall& c, int out[4]);

// Plays calls on the renderer's current target. `clip` is the clip in force on that target
// and follows the calls; a clip equal to the whole output is the same as none.
void playCalls(SDL_Renderer* target, const DrawCall* begin, const DrawCall* end, PixelRect& clip);

}  // namespace plat
