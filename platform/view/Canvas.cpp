/*
 * Registers canvases in the world's Canvases service, scales their reference pixels to the screen
 * and puts a newly made template above the others. awake and onDestroy keep the service's list
 * current, and canvasOf searches it.
 */
#include "platform/view/Canvas.h"

#include <algorithm>
#include <optional>

#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"
#include "platform/view/Screen.h"

namespace plat {

PLAT_DEFINE_TYPE(Canvas, t.within("order", &Canvas::order, limits::kOrder)
                             .within("reference", &Canvas::reference, limits::kViewSize)
                             .field("turns", &Canvas::turns))

void Canvas::awake() {
  world().service<Canvases>().all.push_back(this);
}

void Canvas::onDestroy() {
  std::erase(world().service<Canvases>().all, this);
}

const Canvas* Canvases::canvasOf(const Object& o) const {
  if (all.empty()) return nullptr;
  // Walks upwards from the object itself, so the nearest of nested canvases wins; a removed canvas
  // still in the list is passed over.
  for (const Object* a = &o; a; a = a->parent())
    for (const Canvas* c : all)
      if (&c->object() == a && !c->removed()) return c;
  return nullptr;
}

float Canvas::scaleFor(int screenW, int screenH) const {
  // The longer side counts as the width, whichever way reference is given. On a 1080 x 1920
  // screen, 1920 x 1080 is swapped and gives scale 1; with turns off it gives min(0.5625, 1.78) =
  // 0.5625.
  float rw = std::max(reference.x, reference.y), rh = std::min(reference.x, reference.y);
  if (turns && screenH > screenW) std::swap(rw, rh);
  if (rw <= 0 || rh <= 0) return 1;
  return std::min(static_cast<float>(screenW) / rw, static_cast<float>(screenH) / rh);
}

Object* instantiateOnTop(World& world, const std::string& templateName) {
  Object* top = world.instantiate(templateName);
  if (!top) return nullptr;
  // Starts empty and not at 0, so that negative orders count too: a highest of -3 puts the new
  // canvas at -2.
  std::optional<int> highest;  // of the other canvases
  for (auto& o : world.objects())
    if (auto* c = o->get<Canvas>(); c && o.get() != top)
      highest = std::max(highest.value_or(c->order), c->order);
  if (auto* c = top->get<Canvas>()) {
    c->order = highest ? *highest + 1 : 2;  // a canvas alone gets order 2
    const Screen& screen = world.service<Screen>();
    c->reference = screen.width > screen.height ? Vec2{1920, 1080} : Vec2{1080, 1920};
  }
  return top;
}

}  // namespace plat
