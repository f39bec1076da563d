#include "platform/render/OffsetPieces.h"

#include <cmath>

namespace plat {

namespace {

// A stretch of texture pixels [s0, s1) that fills the fractions [d0, d1] along one axis.
struct Span {
  int s0, s1;
  float d0, d1;
};

// The one or two spans that show `size` pixels slid by `offset` sizes towards the start:
// the texture at `offset` comes first, what was cut off follows.
int spans(int size, double offset, Span out[2]) {
  int cut = static_cast<int>(std::lround(wrap(offset, 1) * size));
  if (cut <= 0 || cut >= size) {
    out[0] = {0, size, 0, 1};
    return 1;
  }
  float split = static_cast<float>(size - cut) / static_cast<float>(size);
  out[0] = {cut, size, 0, split};
  out[1] = {0, cut, split, 1};
  return 2;
}

}  // namespace

OffsetPieces offsetPieces(int w, int h, Vec2 offset) {
  Span across[2], down[2];
  int nx = spans(w, offset.x, across);
  // Rows count from the top, the texture's v axis points up.
  int ny = spans(h, -static_cast<double>(offset.y), down);
  OffsetPieces out;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const Span &a = across[i], &d = down[j];
      out.piece[out.count++] = {{a.s0, d.s0, a.s1 - a.s0, d.s1 - d.s0}, a.d0, d.d0, a.d1, d.d1};
    }
  return out;
}

}  // namespace plat
