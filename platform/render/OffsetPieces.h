#pragma once
#include "platform/core/Math.h"
#include "platform/render/MaskRegion.h"

namespace plat {

// One piece of a picture drawn through a texture offset: the texture's pixels `src` (from
// its top-left) fill the part from (x0, y0) to (x1, y1) of the sprite's rectangle, in
// fractions of it from its top-left.
struct OffsetPiece {
  PixelRect src;
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

// The pieces that show a w x h pixel texture slid by `offset` (texture widths and heights,
// wrapping; y up, see Materials.h) inside a rectangle: one when the offset is whole, two
// when it slides along one axis, four along both. The split falls on a whole texture pixel.
struct OffsetPieces {
  OffsetPiece piece[4];
  int count = 0;
};
OffsetPieces offsetPieces(int w, int h, Vec2 offset);

}  // namespace plat
