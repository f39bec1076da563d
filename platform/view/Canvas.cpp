#include "platform/view/Canvas.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace plat {

PLAT_DEFINE_TYPE(Canvas, t.within("order", &Canvas::order, limits::kOrder)
                             .within("reference", &Canvas::reference, limits::kViewSize))

void Canvas::awake() {
  world().service<Canvases>().all.push_back(this);
}

void Canvas::onDestroy() {
  std::erase(world().service<Canvases>().all, this);
}

const Canvas* Canvases::canvasOf(const Object& o) const {
  if (all.empty()) return nullptr;
  for (const Object* a = &o; a; a = a->parent())
    for (const Canvas* c : all)
      if (&c->object() == a && !c->removed()) return c;
  return nullptr;
}

float Canvas::scaleFor(int screenW, int screenH) const {
  float rw = std::max(reference.x, reference.y), rh = std::min(reference.x, reference.y);
  if (screenH > screenW) std::swap(rw, rh);
  if (rw <= 0 || rh <= 0) return 1;
  return std::min(static_cast<float>(screenW) / rw, static_cast<float>(screenH) / rh);
}

}  // namespace plat
