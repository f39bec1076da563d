/*
 * Divides a rectangle into disjoint pieces covered and not covered by a set of masks.
 * splitByMasks() clips the masks with intersect(), lays a grid along the clipped edges and merges
 * equal neighbours within each horizontal band, but not across bands.
 */
#include "platform/render/MaskRegion.h"

#include <algorithm>

namespace plat {

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that merely touch share no pixel and give an empty result.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

MaskRegion splitByMasks(const PixelRect& bounds, const std::vector<PixelRect>& masks) {
  MaskRegion out;
  if (bounds.empty()) return out;
  std::vector<PixelRect> clipped;
  for (auto& m : masks)
    if (PixelRect c = intersect(m, bounds); !c.empty()) clipped.push_back(c);
  if (clipped.empty()) {
    out.outside.push_back(bounds);
    return out;
  }
  // Cut the bounds along every mask edge; each cell is wholly inside or wholly outside.
  std::vector<int> xs{bounds.x, bounds.x + bounds.w}, ys{bounds.y, bounds.y + bounds.h};
  for (auto& c : clipped) {
    xs.insert(xs.end(), {c.x, c.x + c.w});
    ys.insert(ys.end(), {c.y, c.y + c.h});
  }
  // Sorting and removing duplicates leaves neighbouring cuts that differ, so no cell has zero
  // width or height.
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  for (size_t j = 0; j + 1 < ys.size(); ++j) {
    int y = ys[j], h = ys[j + 1] - ys[j];
    // Runs of cells of the same kind along the band become one rectangle.
    size_t i = 0;
    while (i + 1 < xs.size()) {
      auto covered = [&](size_t k) {
        return std::any_of(clipped.begin(), clipped.end(), [&](const PixelRect& c) {
          return xs[k] >= c.x && xs[k + 1] <= c.x + c.w && y >= c.y && y + h <= c.y + c.h;
        });
      };
      bool in = covered(i);
      // Bounds {0,0,10,10} with mask {2,0,4,10} give xs 0, 2, 6, 10: outside gets {0,0,2,10} and
      // {6,0,4,10}, inside gets {2,0,4,10}.
      size_t end = i + 1;
      while (end + 1 < xs.size() && covered(end) == in) ++end;
      (in ? out.inside : out.outside).push_back({xs[i], y, xs[end] - xs[i], h});
      i = end;
    }
  }
  return out;
}

}  // namespace plat
