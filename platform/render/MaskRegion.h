#pragma once
#include <vector>

namespace plat {

// A pixel rectangle: x, y from the top-left, width and height.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelRect&) const = default;
};

PixelRect intersect(const PixelRect& a, const PixelRect& b);

// The union of `masks` inside `bounds` and what of `bounds` lies outside it, each as disjoint
// rectangles, so that a picture drawn once per rectangle is drawn once per pixel at most.
struct MaskRegion {
  std::vector<PixelRect> inside, outside;
};
MaskRegion splitByMasks(const PixelRect& bounds, const std::vector<PixelRect>& masks);

}  // namespace plat
