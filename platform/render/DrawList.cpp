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

// The enabled canvas on the object itself, or nullptr. Canvas is final: its type table tells
// it without a cast's search.
const Canvas* ownCanvas(const Object& o) {
  for (auto& c : o.components())
    if (&c->type() == &Canvas::typeInfo() && c->enabled() && !c->removed())
      return static_cast<const Canvas*>(c.get());
  return nullptr;
}

// The nearest enabled canvas on the object or its parents. Objects next to each other in the
// world mostly share their parent, so the last parent's answer is kept.
class CanvasFinder {
 public:
  const Canvas* of(const Object& o) {
    if (const Canvas* own = ownCanvas(o)) return own;
    const Object* p = o.parent();
    if (!p) return nullptr;
    if (p != parent_) {
      parent_ = p;
      canvas_ = nullptr;
      for (; p && !canvas_; p = p->parent()) canvas_ = ownCanvas(*p);
    }
    return canvas_;
  }

 private:
  const Object* parent_ = nullptr;
  const Canvas* canvas_ = nullptr;
};

// The object's world depth: its position's z through the parents, as Object::position gives
// it (turns about z leave z alone), without the turns' sines and cosines.
float worldZ(const Object& o) {
  float z = o.localPosition.z;
  for (const Object* p = o.parent(); p; p = p->parent())
    z = z * p->localScale.z + p->localPosition.z;
  return z;
}

bool drawnBefore(const DrawKey& a, const DrawKey& b) {
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.serial != b.serial) return a.serial < b.serial;
  return a.index < b.index;
}

}  // namespace

const std::vector<DrawLayer>& DrawList::collect(const World& world, float cameraZ,
                                                Placing* placing) {
  DrawLayer worldLayer;
  if (placing && placing->worldView) worldLayer.view = *placing->worldView;
  std::map<const Canvas*, DrawLayer> canvases;
  CanvasFinder canvasOf;
  for (auto& owned : world.objects()) {
    const Object& o = *owned;
    if (o.destroyed() || !o.activeInHierarchy()) continue;
    const Canvas* canvas = canvasOf.of(o);
    DrawLayer* layer = &worldLayer;
    if (canvas) {
      auto [at, fresh] = canvases.try_emplace(canvas);
      layer = &at->second;
      if (fresh) {
        layer->canvas = canvas;
        if (placing) layer->view = View::ofCanvas(*canvas, placing->screenW, placing->screenH);
      }
    }
    bool place = placing && (canvas || placing->worldView);
    float depth = canvas ? 0 : worldZ(o) - cameraZ;
    int index = 0;
    for (auto& c : o.components()) {
      ++index;
      if (!c->enabled() || c->removed()) continue;
      const Component* comp = c.get();
      // The drawing types are final: their type tables tell them apart without a cast's search.
      const TypeInfo* type = &comp->type();
      if (type == &Sprite::typeInfo()) {
        auto& s = static_cast<const Sprite&>(*comp);
        DrawItem item{{DrawKey::SpriteKind, comp, s.order, depth, o.serial(), index}, {}};
        if (place) item.placed = placeSprite(s, layer->view, placing->tools);
        layer->items.push_back(item);
      } else if (type == &Particles::typeInfo()) {
        layer->items.push_back(
            {{DrawKey::ParticlesKind, comp, static_cast<const Particles*>(comp)->order, depth,
              o.serial(), index},
             {}});
      } else if (type == &TextLabel::typeInfo()) {
        layer->items.push_back(
            {{DrawKey::TextKind, comp, static_cast<const TextLabel*>(comp)->order, depth,
              o.serial(), index},
             {}});
      } else if (type == &SpriteMask::typeInfo()) {
        layer->masks.push_back(static_cast<const SpriteMask*>(comp));
      }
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
  const std::vector<DrawItem>& items = layer.items;
  bool same = kept.collected.size() == items.size() &&
              std::equal(items.begin(), items.end(), kept.collected.begin(),
                         [](const DrawKey& a, const DrawKey& b) { return a == b; });
  if (!same) {
    kept.collected.assign(items.begin(), items.end());
    kept.sorted.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) kept.sorted[i] = static_cast<int>(i);
    std::sort(kept.sorted.begin(), kept.sorted.end(),
              [&](int a, int b) { return drawnBefore(items[a], items[b]); });
  }
  gathered_.clear();
  gathered_.reserve(items.size());
  for (int i : kept.sorted) gathered_.push_back(items[i]);
  layer.items.swap(gathered_);
}

}  // namespace plat
