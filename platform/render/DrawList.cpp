#include "platform/render/DrawList.h"

#include <algorithm>
#include <map>

#include "platform/core/World.h"
#include "platform/render/Particles.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/TextLabel.h"
#include "platform/view/Canvas.h"

namespace plat {

namespace {

// The nearest enabled canvas on the object or its parents.
const Canvas* canvasOf(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    for (auto& c : p->components())
      if (auto* canvas = dynamic_cast<const Canvas*>(c.get());
          canvas && canvas->enabled() && !canvas->removed())
        return canvas;
  return nullptr;
}

bool drawnBefore(const DrawItem& a, const DrawItem& b) {
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.serial != b.serial) return a.serial < b.serial;
  return a.index < b.index;
}

}  // namespace

std::vector<DrawLayer> collectDrawList(const World& world, float cameraZ) {
  DrawLayer worldLayer;
  std::map<const Canvas*, DrawLayer> canvases;
  for (auto& owned : world.objects()) {
    const Object& o = *owned;
    if (o.destroyed() || !o.activeInHierarchy()) continue;
    const Canvas* canvas = canvasOf(o);
    DrawLayer& layer = canvas ? canvases[canvas] : worldLayer;
    layer.canvas = canvas;
    float depth = canvas ? 0 : o.position().z - cameraZ;
    int index = 0;
    for (auto& c : o.components()) {
      ++index;
      if (!c->enabled() || c->removed()) continue;
      const Component* comp = c.get();
      if (auto* s = dynamic_cast<const Sprite*>(comp))
        layer.items.push_back({DrawItem::SpriteKind, comp, s->order, depth, o.serial(), index});
      else if (auto* p = dynamic_cast<const Particles*>(comp))
        layer.items.push_back({DrawItem::ParticlesKind, comp, p->order, depth, o.serial(), index});
      else if (auto* t = dynamic_cast<const TextLabel*>(comp))
        layer.items.push_back({DrawItem::TextKind, comp, t->order, depth, o.serial(), index});
      else if (auto* m = dynamic_cast<const SpriteMask*>(comp))
        layer.masks.push_back(m);
    }
  }
  std::vector<DrawLayer> out;
  out.push_back(std::move(worldLayer));
  for (auto& [canvas, layer] : canvases) out.push_back(std::move(layer));
  std::stable_sort(out.begin() + 1, out.end(), [](const DrawLayer& a, const DrawLayer& b) {
    if (a.canvas->order != b.canvas->order) return a.canvas->order < b.canvas->order;
    return a.canvas->object().serial() < b.canvas->object().serial();
  });
  for (auto& layer : out) std::sort(layer.items.begin(), layer.items.end(), drawnBefore);
  return out;
}

}  // namespace plat
