#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Prefetch.h"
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

// The nearest enabled canvas on an object or its parents. Only the few objects that carry a
// canvas are looked at; objects next to each other in the world mostly share their parent, so
// the last parent's answer is kept.
class CanvasFinder {
 public:
  explicit CanvasFinder(const World& world) {
    if (const Canvases* all = world.findService<Canvases>())
      for (const Canvas* c : all->all)
        if (c->enabled() && !c->removed()) carriers_.push_back(&c->object());
  }

  const Canvas* of(const Object& o) {
    if (carriers_.empty()) return nullptr;
    if (const Canvas* own = carried(o)) return own;
    const Object* p = o.parent();
    if (!p) return nullptr;
    if (p != parent_) {
      parent_ = p;
      canvas_ = nullptr;
      for (; p && !canvas_; p = p->parent()) canvas_ = carried(*p);
    }
    return canvas_;
  }

 private:
  const Canvas* carried(const Object& o) const {
    return std::find(carriers_.begin(), carriers_.end(), &o) != carriers_.end() ? ownCanvas(o)
                                                                                : nullptr;
  }

  std::vector<const Object*> carriers_;
  const Object* parent_ = nullptr;
  const Canvas* canvas_ = nullptr;
};

// Gathering reads, for each object, the object (with a child's kept world transform), its list
// of components and the components: three places in memory, the second and third not in any
// order the processor can guess. Each is asked for ahead, once what leads to it has had time to
// arrive.
template <class Objects>
void prefetchAhead(const Objects& objects, size_t i) {
  constexpr size_t kAhead = 4;
  const size_t n = objects.size();
  if (i + 3 * kAhead < n) {
    const auto* o = objects[i + 3 * kAhead].get();
    prefetch(o);
    prefetch(reinterpret_cast<const char*>(o) + 128);
  }
  if (i + 2 * kAhead < n) {
    const auto* o = objects[i + 2 * kAhead].get();
    prefetch(o->components().data());
    if (o->parent()) o->prefetchTransform();  // a root's is its local values
  }
  if (i + kAhead < n) {
    const auto& cs = objects[i + kAhead]->components();
    for (const auto& c : cs) {
      prefetch(c.get());
      prefetch(reinterpret_cast<const char*>(c.get()) + 64);
    }
  }
}

bool drawnBefore(const DrawKey& a, const DrawKey& b) {
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.serial != b.serial) return a.serial < b.serial;
  return a.index < b.index;
}

}  // namespace

// The layers' vectors are kept from frame to frame, so that gathering reuses their room.
size_t DrawList::layerOf(const Canvas* canvas, const Placing* placing) {
  size_t i = 0;
  while (i < layers_.size() && layers_[i].canvas != canvas) ++i;
  if (i == layers_.size()) {
    layers_.emplace_back().canvas = canvas;
    gathering_.emplace_back();
  }
  Gathering& g = gathering_[i];
  if (!g.used) {
    g.used = true;
    g.kept = &kept_[canvas];
    g.count = 0;
    g.inOrder = true;
    DrawLayer& layer = layers_[i];
    layer.masks.clear();
    // In order, every item lands on its place of last frame, each place taken once.
    layer.items.resize(g.kept->collected.size());
    if (!canvas)
      layer.view = placing && placing->worldView ? *placing->worldView : View{};
    else if (placing)
      layer.view = View::ofCanvas(*canvas, placing->screenW, placing->screenH);
    if (placing) settle(*g.kept, layer.view, placing->tools);
  }
  return i;
}

// A layer placed through another view or other tools than last time gets a new setting number,
// which no kept placement has.
void DrawList::settle(Kept& kept, const View& view, const PlacementTools& tools) {
  if (kept.setting != 0 && std::memcmp(&kept.view, &view, sizeof(View)) == 0 &&
      kept.textures == &tools.textures && kept.images == &tools.images &&
      kept.materials == tools.materials)
    return;
  kept.view = view;
  kept.textures = &tools.textures;
  kept.images = &tools.images;
  kept.materials = tools.materials;
  kept.setting = ++settings_;
}

// An item lands where it was drawn last frame while every key so far is as it was then; from
// the first that is not, the layer is gathered in the world's order and sorted at the end.
DrawItem& DrawList::add(size_t layerIndex, const DrawKey& key) {
  Gathering& g = gathering_[layerIndex];
  DrawLayer& layer = layers_[layerIndex];
  const Kept& kept = *g.kept;
  if (g.inOrder) {
    if (g.count < kept.collected.size() && kept.collected[g.count] == key) {
      DrawItem& item = layer.items[kept.slot[g.count++]];
      static_cast<DrawKey&>(item) = key;
      return item;
    }
    leaveOrder(layerIndex);
  }
  ++g.count;
  DrawItem& item = layer.items.emplace_back();
  static_cast<DrawKey&>(item) = key;
  return item;
}

// The items gathered so far, put back in the order they were gathered in.
void DrawList::leaveOrder(size_t layerIndex) {
  Gathering& g = gathering_[layerIndex];
  DrawLayer& layer = layers_[layerIndex];
  g.inOrder = false;
  spare_.clear();
  for (size_t j = 0; j < g.count; ++j) spare_.push_back(layer.items[g.kept->slot[j]]);
  layer.items.swap(spare_);
}

const std::vector<DrawLayer>& DrawList::collect(const World& world, float cameraZ,
                                                Placing* placing) {
  if (layers_.empty() || layers_[0].canvas) {
    layers_.insert(layers_.begin(), DrawLayer{});
    gathering_.insert(gathering_.begin(), Gathering{});
  }
  for (Gathering& g : gathering_) g.used = false;
  for (auto& [canvas, kept] : kept_) kept.seen = false;
  layerOf(nullptr, placing);
  CanvasFinder canvasOf(world);
  const Canvas* lastCanvas = nullptr;
  size_t layer = 0;
  // Each object's world transform is worked out once a frame, from last frame's where its local
  // values and its parents' did not change.
  const std::uint64_t pass = world.nextTransformPass();
  const auto& objects = world.objects();
  const size_t n = objects.size();
  for (size_t i = 0; i < n; ++i) {
    prefetchAhead(objects, i);
    const Object& o = *objects[i];
    if (o.destroyed() || !o.activeInHierarchy()) continue;
    const Canvas* canvas = canvasOf.of(o);
    if (canvas != lastCanvas) {
      layer = canvas ? layerOf(canvas, placing) : 0;
      lastCanvas = canvas;
    }
    bool place = placing && (canvas || placing->worldView);
    const WorldTransform t = o.worldTransform(pass);
    float depth = canvas ? 0 : t.position.z - cameraZ;
    int index = 0;
    for (auto& c : o.components()) {
      ++index;
      if (!c->enabled() || c->removed()) continue;
      const Component* comp = c.get();
      // The drawing types are final: their type tables tell them apart without a cast's search.
      const TypeInfo* type = &comp->type();
      if (type == &Sprite::typeInfo()) {
        auto& s = static_cast<const Sprite&>(*comp);
        Gathering& g = gathering_[layer];
        const size_t at = g.count;
        DrawItem& item = add(layer, {DrawKey::SpriteKind, comp, s.order, depth, o.serial(), index});
        if (place) {
          std::vector<KeptPlacement>& kept = g.kept->placed;
          if (at >= kept.size()) kept.resize(at + 1);
          kept[at].place(s, t, layers_[layer].view, placing->tools, g.kept->setting, item.placed);
        } else {
          item.placed = {};
        }
      } else if (type == &Particles::typeInfo()) {
        add(layer, {DrawKey::ParticlesKind, comp, static_cast<const Particles*>(comp)->order, depth,
                    o.serial(), index})
            .placed = {};
      } else if (type == &TextLabel::typeInfo()) {
        add(layer, {DrawKey::TextKind, comp, static_cast<const TextLabel*>(comp)->order, depth,
                    o.serial(), index})
            .placed = {};
      } else if (type == &SpriteMask::typeInfo()) {
        layers_[layer].masks.push_back(static_cast<const SpriteMask*>(comp));
      }
    }
  }
  for (size_t i = 0; i < layers_.size(); ++i)
    if (gathering_[i].used) order(i);
  // Layers of canvases that were not met this frame go; the rest follow the world's by canvas
  // order, then scene order.
  for (size_t i = layers_.size(); i-- > 1;)
    if (!gathering_[i].used) {
      layers_.erase(layers_.begin() + static_cast<std::ptrdiff_t>(i));
      gathering_.erase(gathering_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  std::erase_if(kept_, [](const auto& entry) { return !entry.second.seen; });
  // Each layer's gathering state is set afresh as the next frame meets it, so the layers are
  // sorted alone.
  std::stable_sort(layers_.begin() + 1, layers_.end(), [](const DrawLayer& a, const DrawLayer& b) {
    if (a.canvas->order != b.canvas->order) return a.canvas->order < b.canvas->order;
    return a.canvas->object().serial() < b.canvas->object().serial();
  });
  return layers_;
}

// A layer whose items all came in last frame's keys is in drawing order already; any other is
// sorted, and its keys and places are kept for the next frame.
void DrawList::order(size_t layerIndex) {
  Gathering& g = gathering_[layerIndex];
  DrawLayer& layer = layers_[layerIndex];
  Kept& kept = *g.kept;
  kept.seen = true;
  if (kept.placed.size() > g.count) kept.placed.resize(g.count);
  if (g.inOrder && g.count == kept.collected.size()) return;
  if (g.inOrder) leaveOrder(layerIndex);
  const std::vector<DrawItem>& items = layer.items;
  kept.collected.assign(items.begin(), items.end());
  std::vector<int> sorted(items.size());
  for (size_t i = 0; i < items.size(); ++i) sorted[i] = static_cast<int>(i);
  std::sort(sorted.begin(), sorted.end(),
            [&](int a, int b) { return drawnBefore(items[a], items[b]); });
  kept.slot.resize(items.size());
  spare_.clear();
  for (size_t at = 0; at < sorted.size(); ++at) {
    kept.slot[sorted[at]] = static_cast<int>(at);
    spare_.push_back(items[sorted[at]]);
  }
  layer.items.swap(spare_);
}

}  // namespace plat
