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

// The object's world depth: its position's z through the parents, as Object::position gives
// it (turns about z leave z alone), without the turns' sines and cosines.
float worldZ(const Object& o) {
  float z = o.localPosition.z;
  for (const Object* p = o.parent(); p; p = p->parent())
    z = z * p->localScale.z + p->localPosition.z;
  return z;
}

bool drawnBefore(const DrawItem& a, const DrawItem& b) {
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.serial != b.serial) return a.serial < b.serial;
  return a.index < b.index;
}

}  // namespace

const std::vector<DrawLayer>& DrawList::collect(const World& world, float cameraZ) {
  DrawLayer worldLayer;
  std::map<const Canvas*, DrawLayer> canvases;
  for (auto& owned : world.objects()) {
    const Object& o = *owned;
    if (o.destroyed() || !o.activeInHierarchy()) continue;
    const Canvas* canvas = canvasOf(o);
    DrawLayer& layer = canvas ? canvases[canvas] : worldLayer;
    layer.canvas = canvas;
    float depth = canvas ? 0 : worldZ(o) - cameraZ;
    int index = 0;
    for (auto& c : o.components()) {
      ++index;
      if (!c->enabled() || c->removed()) continue;
      const Component* comp = c.get();
      // The drawing types are final: their type tables tell them apart without a cast's search.
      const TypeInfo* type = &comp->type();
      if (type == &Sprite::typeInfo())
        layer.items.push_back({DrawItem::SpriteKind, comp, static_cast<const Sprite*>(comp)->order,
                               depth, o.serial(), index});
      else if (type == &Particles::typeInfo())
        layer.items.push_back({DrawItem::ParticlesKind, comp,
                               static_cast<const Particles*>(comp)->order, depth, o.serial(),
                               index});
      else if (type == &TextLabel::typeInfo())
        layer.items.push_back({DrawItem::TextKind, comp, static_cast<const TextLabel*>(comp)->order,
                               depth, o.serial(), index});
      else if (type == &SpriteMask::typeInfo())
        layer.masks.push_back(static_cast<const SpriteMask*>(comp));
    }
  }
  std::vector<DrawLayer> out;
  out.push_back(std::move(worldLayer));
  for (auto& [canvas, layer] : canvases) out.push_back(std::move(layer));
  std::stable_sort(out.begin() + 1, out.end(), [](const DrawLayer& a, const DrawLayer& b) {
    if (a.canvas->order != b.canvas->order) return a.canvas->order < b.canvas->order;
    return a.canvas->object().serial() < b.canvas->object().serial();
  });
  for (auto& [canvas, kept] : kept_) kept.seen = false;
  for (auto& layer : out) order(layer);
  std::erase_if(kept_, [](const auto& entry) { return !entry.second.seen; });
  layers_ = std::move(out);
  return layers_;
}

void DrawList::order(DrawLayer& layer) {
  Kept& kept = kept_[layer.canvas];
  kept.seen = true;
  if (kept.collected == layer.items) {
    layer.items = kept.sorted;
    return;
  }
  kept.collected = layer.items;
  std::sort(layer.items.begin(), layer.items.end(), drawnBefore);
  kept.sorted = layer.items;
}

}  // namespace plat
