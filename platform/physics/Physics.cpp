#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/BoxVolume.h"
#include "platform/physics/Volumes.h"

namespace plat {

namespace {

enum class Contact { Enter, Stay, Exit };

void tell(Object& o, Contact kind, BoxVolume& other) {
  // Index loop: a receiver may add components to its object.
  for (size_t i = 0; i < o.components().size(); ++i) {
    Component* c = o.components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    switch (kind) {
      case Contact::Enter:
        c->onTriggerEnter(other);
        break;
      case Contact::Stay:
        c->onTriggerStay(other);
        break;
      case Contact::Exit:
        c->onTriggerExit(other);
        break;
    }
  }
}

void tellBoth(BoxVolume& a, BoxVolume& b, Contact kind) {
  tell(a.object(), kind, b);
  tell(b.object(), kind, a);
}

}  // namespace

void Physics::gather() {
  World& world = this->world();
  items_.clear();
  minX_.clear(), maxX_.clear(), minY_.clear(), maxY_.clear();
  for (const Volumes::Entry& e : world.service<Volumes>().all()) {
    WorldBox box;
    if (!placeWorldBox(*e.volume, *e.object, box)) continue;
    box.turn();
    items_.push_back({e.volume, e.object, e.id, box, e.volume->isTrigger});
    float ex = box.extentX(), ey = box.extentY();
    minX_.push_back(box.center.x - ex);
    maxX_.push_back(box.center.x + ex);
    minY_.push_back(box.center.y - ey);
    maxY_.push_back(box.center.y + ey);
  }
  bodyObjects_.clear();
  for (Body* b : world.service<Volumes>().bodies())
    if (b->enabled() && !b->removed()) bodyObjects_.push_back(&b->object());
  std::sort(bodyObjects_.begin(), bodyObjects_.end());
}

bool Physics::hasBody(const Object* o) const {
  return std::binary_search(bodyObjects_.begin(), bodyObjects_.end(), o);
}

void Physics::findPairs() {
  current_.clear();
  // The volumes by the left edge of their axis-aligned boxes: a trigger only looks at those
  // whose left edge lies between its own left edge less the widest box and its right edge.
  size_t n = items_.size();
  byLeft_.clear();
  float widest = 0;
  for (size_t j = 0; j < n; ++j) {
    byLeft_.push_back({minX_[j], static_cast<unsigned>(j)});
    widest = std::max(widest, maxX_[j] - minX_[j]);
  }
  std::sort(byLeft_.begin(), byLeft_.end());
  for (size_t i = 0; i < n; ++i) {
    const Item& t = items_[i];
    if (!t.trigger) continue;
    float x0 = minX_[i], x1 = maxX_[i], y0 = minY_[i], y1 = maxY_[i];
    auto from = std::lower_bound(byLeft_.begin(), byLeft_.end(),
                                 std::pair<float, unsigned>{x0 - widest, 0});
    for (auto it = from; it != byLeft_.end() && it->first <= x1; ++it) {
      size_t j = it->second;
      if (maxX_[j] < x0 || minY_[j] > y1 || maxY_[j] < y0) continue;
      const Item& o = items_[j];
      if (j == i || (o.trigger && j < i)) continue;  // a trigger-trigger pair is seen once
      if (o.object == t.object) continue;
      if (!hasBody(t.object) && !hasBody(o.object)) continue;
      if (!overlaps(t.box, o.box)) continue;
      if (t.id < o.id)
        current_.push_back({t.id, o.id, t.volume, o.volume});
      else
        current_.push_back({o.id, t.id, o.volume, t.volume});
    }
  }
  std::sort(current_.begin(), current_.end());
}

void Physics::fixedStep() {
  gather();
  findPairs();
  // Merge last step's pairs with this step's: in both = stay, new = enter, gone = exit.
  struct Event {
    Pair pair;
    Contact kind;
  };
  std::vector<Event> events;
  events.reserve(current_.size() + previous_.size());
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    if (j == current_.size() || (i < previous_.size() && previous_[i] < current_[j])) {
      events.push_back({previous_[i++], Contact::Exit});
    } else if (i == previous_.size() || current_[j] < previous_[i]) {
      events.push_back({current_[j++], Contact::Enter});
    } else {
      events.push_back({current_[j++], Contact::Stay});
      ++i;
    }
  }
  previous_.swap(current_);
  // Receivers may disable or remove volumes; the pointers stay valid until the end of the
  // frame, and the next step (or the removal) settles those pairs.
  for (const Event& e : events) tellBoth(*e.pair.a, *e.pair.b, e.kind);
}

bool Physics::inContact(const BoxVolume& a, const BoxVolume& b) const {
  return std::any_of(previous_.begin(), previous_.end(), [&](const Pair& p) {
    return (p.a == &a && p.b == &b) || (p.a == &b && p.b == &a);
  });
}

void Physics::componentRemoved(Component& c) {
  auto* v = dynamic_cast<BoxVolume*>(&c);
  if (!v) return;
  std::vector<Pair> ending;
  for (const Pair& p : previous_)
    if (p.a == v || p.b == v) ending.push_back(p);
  if (ending.empty()) return;
  previous_.erase(std::remove_if(previous_.begin(), previous_.end(),
                                 [v](const Pair& p) { return p.a == v || p.b == v; }),
                  previous_.end());
  for (const Pair& p : ending) tellBoth(*p.a, *p.b, Contact::Exit);
}

}  // namespace plat
