/*
 * Owns the game's objects and takes their components from waking to deletion. A new object is
 * numbered and filed by name in track; its components are woken, started by a startAndUpdate that
 * finds them active, and then stepped from a flat list. Removal only marks things: endFrame runs
 * the last callbacks, tells the services, deletes what was marked and then loads a requested
 * scene. Callbacks may add components or routines while a phase runs, so many loops go by index or
 * over a list taken beforehand, and late arrivals wait for a later pass or frame.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "platform/core/Prefetch.h"
#include "platform/core/Type.h"

namespace plat {

namespace {
World* g_current = nullptr;
World::FileBuilder g_buildFromFile = nullptr;
// How many steps ahead the frame asks for a stepping component's object.
constexpr size_t kStepLookAhead = 8;

std::string buildFile(World& world, const std::string& path,
                      std::vector<std::unique_ptr<Object>>& out) {
  if (!g_buildFromFile) return path + ": no scene loader";
  return g_buildFromFile(world, path, out);
}
}  // namespace

void World::setFileBuilder(FileBuilder build) {
  g_buildFromFile = build;
}

World::World() {
  g_current = this;
}

World::~World() {
  // Components hear of their end as at any removal, so class-wide pointers to them are
  // cleared before the objects go.
  pendingScene_.clear();
  for (auto& o : objects_) o->destroy();
  // The scene request was cleared first, or this call could load a new scene into the World that
  // is ending.
  endFrame();
  for (auto& s : routines_)
    if (s.handle) s.handle.destroy();
  routines_.clear();
  // Services may hold pointers into objects: let them go first, newest first.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
    // Slots are ordered by type number, not by age, hence the search by pointer. An emptied slot
    // keeps its place, so findService answers null for a service already gone while older ones are
    // destroyed.
    for (auto& v : services_)
      if (v.get() == *it) v.reset();
  }
  services_.clear();
  objects_.clear();
  // A World made after this one has already taken over as current and stays so.
  if (g_current == this) g_current = nullptr;
}

size_t World::nextServiceId() {
  static size_t count = 0;
  return count++;
}

World& World::current() {
  assert(g_current && "no World exists");
  return *g_current;
}
bool World::exists() {
  return g_current != nullptr;
}

Object* World::create(const std::string& name, Object* parent) {
  auto o = std::make_unique<Object>(*this, name, nextSerial());
  Object* raw = o.get();
  track(std::move(o));
  if (parent) raw->setParent(parent, false);
  return raw;
}

void World::track(std::unique_ptr<Object> o) {
  // Numbers only grow, so a smaller place_ means an earlier position in objects_. When they run
  // out, the living objects are renumbered without gaps in the same order: places 3, 7 and 9
  // become 1, 2 and 3, and the new object gets 4.
  if (places_ == UINT32_MAX) {
    places_ = 0;
    for (auto& x : objects_) x->place_ = ++places_;
  }
  o->place_ = ++places_;
  byName_[o->name].objects.push_back(o.get());
  objects_.push_back(std::move(o));
  // The newcomer may come first in the walk for its name, so the answers kept by find must be
  // worked out again.
  hierarchyChanged();
}

std::vector<Object*> World::roots() const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (!o->parent() && !o->destroyed()) out.push_back(o.get());
  return out;
}

bool World::contains(const Object* o) const {
  // Only the address is compared until an owned object matches; `o` is read after that. Null
  // therefore answers false.
  for (auto& x : objects_)
    if (x.get() == o) return !o->destroyed();
  return false;
}

namespace {

// Whether a walk from the roots reaches `o`: it and all its parents are active and living.
bool reachable(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (!p->activeSelf() || p->destroyed()) return false;
  return true;
}

int depthOf(const Object* o) {
  int d = 0;
  for (; o->parent(); o = o->parent()) ++d;
  return d;
}

}  // namespace

// Whether a depth-first walk (the current scene's roots in the order of objects_, then those
// kept across scenes, each tree in sibling order) meets `a` before `b`.
bool World::walksBefore(const Object* a, const Object* b) {
  // Brings both to the same depth, then climbs in step until the two share a parent. With depths 3
  // and 1, `a` first climbs two levels. The places of the two ancestors reached then decide. Roots
  // share the null parent, which ends the climb for separate trees.
  int da = depthOf(a), db = depthOf(b);
  for (int d = da; d > db; --d) a = a->parent_;
  for (int d = db; d > da; --d) b = b->parent_;
  // One is the other's ancestor: the walk meets the ancestor first.
  if (a == b) return da < db;
  while (a->parent_ != b->parent_) a = a->parent_, b = b->parent_;
  if (a->parent_) return a->siblingPlace_ < b->siblingPlace_;
  // Both are roots here, so only a root's persistent_ counts; the flag of a child plays no part in
  // the order.
  if (a->persistent_ != b->persistent_) return !a->persistent_;
  return a->place_ < b->place_;
}

Object* World::find(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  Named& n = it->second;
  // A kept null is a valid answer too, so a repeated search for a missing active object costs one
  // lookup. Generations start at 1 and a new entry holds 0, so a fresh entry is never mistaken for
  // an answered one.
  if (n.generation == findGeneration_) return n.found;
  Object* best = nullptr;
  for (Object* o : n.objects)
    if (reachable(*o) && (!best || walksBefore(o, best))) best = o;
  n.found = best;
  n.generation = findGeneration_;
  return best;
}

std::vector<Object*> World::findWithTag(const std::string& tag) const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (o->tag == tag && !o->destroyed() && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

void World::loadScene(const std::string& name) {
  // Only the last request before the load counts. An empty name is the same as no request.
  pendingScene_ = name;
}

bool World::sceneLoadHeld() const {
  return !pendingScene_.empty() && sceneHold && sceneHold(pendingScene_);
}

bool World::loadSceneNow(const std::string& name) {
  std::vector<std::unique_ptr<Object>> made;
  // The file is read in full before the old scene is touched, so a failed load leaves the current
  // scene running.
  std::string err = buildFile(*this, assetDir + "/scenes/" + name + ".json", made);
  if (!err.empty()) {
    log.warn("scene \"" + name + "\" not loaded: " + err);
    return false;
  }
  replaceScene(std::move(made), name);
  return true;
}

Object* World::instantiate(const std::string& templateName, Object* parent) {
  std::vector<std::unique_ptr<Object>> made;
  std::string err = buildFile(*this, assetDir + "/templates/" + templateName + ".json", made);
  if (!err.empty() || made.empty()) {
    log.warn("template \"" + templateName + "\" not made: " + err);
    return nullptr;
  }
  Object* root = made.front().get();
  // Components are woken in here, before the root gets its parent: their awake sees the new tree
  // standing on its own.
  adopt(std::move(made));
  if (parent) root->setParent(parent, false);
  return root;
}

void World::replaceScene(std::vector<std::unique_ptr<Object>> made, const std::string& name) {
  for (auto& o : objects_) {
    // The root decides for its whole tree: a child of a kept root stays, whatever its own flag
    // says.
    Object* root = o.get();
    while (root->parent()) root = root->parent();
    if (!root->persistent()) o->destroy();
  }
  removalsPending_ = true;
  // Run the removals of the old scene now (without a pending load).
  std::string keep = std::move(pendingScene_);
  // A moved-from string has no guaranteed content, so it is emptied explicitly; otherwise the
  // endFrame below might load a scene in the middle of this replacement.
  pendingScene_.clear();
  endFrame();
  pendingScene_ = std::move(keep);
  for (auto* s : serviceOrder_) s->sceneUnloaded();
  // Set before adopt, so the awake of the new components already reads the new scene's name.
  sceneName_ = name;
  adopt(std::move(made));
}

void World::adopt(std::vector<std::unique_ptr<Object>> made) {
  std::vector<Object*> order;
  for (auto& o : made) {
    order.push_back(o.get());
    track(std::move(o));
  }
  // A second pass, so every object of the file is in the name index before the first awake runs.
  // The index loop also reaches components that an awake adds to the same object; attached ignores
  // those already awake.
  for (Object* o : order)
    for (size_t i = 0; i < o->components().size(); ++i) attached(*o->components()[i]);
}

void World::unknownOperation(const Object& target, const std::string& op) {
  // The key is the serial, not the address or name, so a new object that shares a name with an old
  // one gets its own log line.
  if (unknownOps_.insert({target.serial(), op}).second)
    log.warn(target.name + ": no operation " + op);
}

// --- component lifecycle ---

void World::attached(Component& c) {
  if (holdLifecycle_ > 0 || c.awake_) return;
  if (c.type().requiresTouchArea) {
    bool has = false;
    const TypeInfo* area = registry().touchAreaType();
    for (auto& other : c.object().components())
      if (!other->removed() && &other->type() == area) has = true;
    // Attached before wake, so the component's awake can already find the touch area on its
    // object.
    if (!has && area) c.object().attach(area->create());
  }
  wake(c);
}

void World::wake(Component& c) {
  // Set before awake runs: a nested attached call then leaves this component alone, and
  // componentEnabledChanged below no longer returns early.
  c.awake_ = true;
  if (c.type().updates) updatersDirty_ = true;
  c.awake();
  pendingStart_.push_back(&c);
  componentEnabledChanged(c);
}

void World::componentEnabledChanged(Component& c) {
  if (!c.awake_) return;
  // Compares the wanted state with the one last told, so callbacks alternate and are not repeated.
  // Enabling a component on an inactive object gives false on both sides and calls nothing;
  // onEnable comes when the object turns active.
  bool want = c.enabled_ && !c.removed_ && c.object().activeInHierarchy();
  if (want != c.enableNotified_) notifyEnable(c, want);
}

void World::notifyEnable(Component& c, bool on) {
  // Recorded before the callback, so a change made inside it is compared with the new state.
  c.enableNotified_ = on;
  if (on)
    c.onEnable();
  else
    c.onDisable();
}

void World::objectActiveChanged(Object& o, bool wasActive) {
  // `wasActive` is the activity in the hierarchy before the change. If it is the same now, nothing
  // below the object changed either, as when a child of an inactive parent is switched.
  if (wasActive == o.activeInHierarchy()) return;
  std::vector<Object*> stack{&o};
  while (!stack.empty()) {
    Object* x = stack.back();
    stack.pop_back();
    for (size_t i = 0; i < x->components().size(); ++i)
      componentEnabledChanged(*x->components()[i]);
    for (auto* ch : x->children()) stack.push_back(ch);
  }
}

// --- the frame ---

void World::beginFrame(float dt, float realDt) {
  time.deltaTime = dt;
  time.realDeltaTime = realDt;
  time.time += dt;
  time.realTime += realDt;
  time.frameCount += 1;
}

void World::startAndUpdate() {
  // Components added during this phase start on the next frame.
  std::vector<Handle<Component>> starting;
  starting.swap(pendingStart_);
  for (const Handle<Component>& h : starting) {
    Component* c = h.get();
    if (!c) continue;  // removed
    if (!c->isActiveAndEnabled()) {
      // Stays queued, so start runs once, in the first such phase that finds the component active
      // and enabled.
      pendingStart_.push_back(h);  // starts when first enabled
      continue;
    }
    c->started_ = true;
    c->start();
  }
  // Done after the starts, so updaters woken by a start are listed too; their started_ is still
  // false, which keeps them from stepping this frame.
  if (updatersDirty_) {
    updatersDirty_ = false;
    updaters_.clear();
    for (auto& o : objects_)
      for (auto& c : o->components())
        if (c->type().updates) updaters_.push_back(c.get());
  }
  // Components added from here on are not started: no step for them this frame. Removed ones
  // and those of destroyed objects stay in the list until the end of the frame.
  size_t n = updaters_.size();
  for (size_t i = 0; i < n && i < updaters_.size(); ++i) {
    // Components lie in order, their objects may not: ask for both a few steps ahead.
    if (i + 2 * kStepLookAhead < n) prefetch(updaters_[i + 2 * kStepLookAhead]);
    // Reading object_ touches the component itself, which was asked for eight steps earlier: step
    // 0 asks for component 16, and step 8 reads its object_.
    if (i + kStepLookAhead < n) prefetch(updaters_[i + kStepLookAhead]->object_);
    Component* c = updaters_[i];
    // Checked right before each step, because an earlier update in this loop may have disabled,
    // removed or destroyed this one.
    if (c->started_ && c->enabled_ && !c->removed_ && !c->object().destroyed() &&
        c->object().activeInHierarchy())
      c->update();
  }
}

void World::startRoutine(Component& owner, Routine r) {
  if (!r.valid()) return;
  routines_.push_back({&owner, r.release()});
  // The routine runs up to its first wait before startRoutine returns.
  resume(routines_.back());
}

void World::resume(RoutineSlot& slot) {
  Routine::Handle h = slot.handle;  // the vector may grow while it runs
  // `slot` may dangle after the run, but the index holds: slots are only emptied during a run, and
  // erased in the sweep of runRoutines.
  size_t index = static_cast<size_t>(&slot - routines_.data());
  h.promise().wait = {};
  h.resume();
  if (h.done()) {
    h.destroy();
    routines_[index].handle = {};
    return;
  }
  RoutineWait& w = h.promise().wait;
  if (w.kind == RoutineWait::Frame) w.frame = time.frameCount;
  // Turns a duration into a moment: waitSeconds(2) reached at game time 10 gives 12. Frame waits
  // note the current frame and end on a later one.
  if (w.kind == RoutineWait::GameSeconds) w.until += time.time;
  if (w.kind == RoutineWait::RealSeconds) w.until += time.realTime;
}

void World::stopRoutines(Component& owner) {
  // The coroutine is not destroyed here, since it may be the very one that is calling.
  for (auto& s : routines_)
    if (s.owner.refersTo(&owner)) s.owner.reset();  // swept after the routines' phase
}

void World::runRoutines() {
  // Routines started during this loop have already run their first stretch, so they are not looked
  // at until the next frame.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineSlot& s = routines_[i];
    if (!s.handle || !s.owner) continue;  // stopped, or its owner removed: swept below
    if (!s.owner->object().activeInHierarchy()) {
      // An inactive object ends the routine for good rather than pausing it. Merely disabling the
      // component does not.
      s.owner.reset();
      continue;
    }
    // The small tolerance absorbs rounding in the summed clocks: a wait until 12 also ends at
    // 11.9999999999.
    const RoutineWait& w = s.handle.promise().wait;
    bool ready = w.kind == RoutineWait::None ||
                 (w.kind == RoutineWait::Frame && time.frameCount > w.frame) ||
                 (w.kind == RoutineWait::GameSeconds && time.time >= w.until - 1e-9) ||
                 (w.kind == RoutineWait::RealSeconds && time.realTime >= w.until - 1e-9);
    if (ready) resume(s);
  }
  // Sweep finished and stopped routines.
  for (auto& s : routines_)
    if (s.handle && !s.owner) s.handle.destroy(), s.handle = {};
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RoutineSlot& s) { return !s.handle; }),
                  routines_.end());

  // Due calls leave delayed_ before any of them runs, because an operation may call invoke and
  // grow the vector. They run in the order requested, not by due time.
  std::vector<DelayedCall> due;
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (time.time >= it->at - 1e-9) {
      due.push_back(*it);
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& d : due) {
    // An earlier call in this batch may have removed the owner.
    Component* owner = d.owner.get();
    if (!owner) continue;
    // The name is looked up only now, when the call falls due. An operation that takes a number
    // receives 0.
    auto& ops = owner->type().operations;
    auto it = ops.find(d.op);
    if (it == ops.end())
      unknownOperation(owner->object(), d.op);
    else if (it->second.call)
      it->second.call(*owner);
    else
      it->second.callInt(*owner, 0);
  }
}

void World::invoke(Component& owner, const std::string& op, float seconds) {
  delayed_.push_back({&owner, op, time.time + seconds});
}

void World::runFixedSteps(const std::function<void()>& step) {
  constexpr double dt = Time::fixedDeltaTime;
  // What is left of the time carries over to the next call. With a step of 0.02 and 0.05 of new
  // game time, two steps run and 0.01 remains.
  while (fixedClock_ + dt <= time.time + 1e-9) {
    fixedClock_ += dt;
    step();
  }
}

void World::dropRoutinesOf(const Component* c) {
  for (auto& s : routines_)
    if (s.owner.refersTo(c)) {
      s.owner.reset();
      // Unlike stopRoutines, this destroys the coroutine at once, because its component is about
      // to be deleted. The empty slot stays for the sweep.
      if (s.handle) s.handle.destroy(), s.handle = {};
    }
  for (auto& d : delayed_)
    if (d.owner.refersTo(c)) d.owner.reset();
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                [](const DelayedCall& d) { return !d.owner; }),
                 delayed_.end());
}

void World::endFrame() {
  // A removal may cause further removals (onDestroy); repeat until settled.
  for (int guard = 0; removalsPending_ && guard < 16; ++guard) {
    // Cleared before the callbacks, so a removal they cause asks for another pass. If 16 passes do
    // not settle it, the flag stays set and the next endFrame goes on.
    removalsPending_ = false;
    std::vector<Component*> gone;
    for (auto& o : objects_)
      for (auto& c : o->components())
        if (c->removed_) gone.push_back(c.get());
    // All are told before any is deleted, so an onDestroy can still reach the others of its batch.
    // A component that never woke hears nothing.
    for (Component* c : gone) {
      if (c->enableNotified_) notifyEnable(*c, false);
      if (c->awake_) c->onDestroy();
    }
    for (Component* c : gone) {
      for (auto* s : serviceOrder_) s->componentRemoved(*c);
      dropRoutinesOf(c);
    }
    // Once for all of them: a scene of many components not yet started goes in linear time.
    if (!gone.empty()) {
      std::erase_if(pendingStart_, [](const Handle<Component>& h) { return !h; });
      std::erase_if(updaters_, [](Component* c) { return c->removed_; });
    }
    for (Component* c : gone) c->object().removeComponentNow(c);
    std::vector<Object*> deadObjects;
    for (auto& o : objects_)
      if (o->destroyed()) deadObjects.push_back(o.get());
    if (!deadObjects.empty())
      for (auto* s : serviceOrder_) s->objectsRemoving();
    for (Object* o : deadObjects) {
      // Only a surviving parent needs its list corrected; a destroyed one goes away with its list.
      if (o->parent_ && !o->parent_->destroyed()) {
        auto& sib = o->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
      }
    }
    // An object destroyed by an onDestroy above goes now with components not in `gone`.
    // Each name's list is swept once, however many of its objects go.
    std::unordered_set<const std::string*> swept;
    for (Object* o : deadObjects) {
      auto named = byName_.find(o->name);
      if (named == byName_.end() || !swept.insert(&named->first).second) continue;
      std::erase_if(named->second.objects, [](const Object* x) { return x->destroyed(); });
      if (named->second.objects.empty()) byName_.erase(named);
    }
    if (!deadObjects.empty()) {
      hierarchyChanged();
      // Must come before the erase below, since the test reads each component's object.
      std::erase_if(updaters_, [](Component* c) { return c->object().destroyed(); });
    }
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed(); }),
        objects_.end());
  }
  if (!pendingScene_.empty() && !sceneLoadHeld()) {
    // Taken out before loading, so a scene that fails to load is not tried again every frame, and
    // a loadScene called by a waking component is kept for the next endFrame.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    loadSceneNow(name);
  }
}

void World::quit() {
  if (quitDone_) return;
  // Set first, so an onQuit that calls quit again changes nothing. Preferences are saved last to
  // include what onQuit stored.
  quitDone_ = true;
  for (auto& o : objects_)
    for (size_t i = 0; i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (!c->removed_) c->onQuit();
    }
  prefs.save();
}

Object* find(const std::string& name) {
  return World::current().find(name);
}
void log(const std::string& line) {
  World::current().log.write(line);
}
void loadScene(const std::string& name) {
  World::current().loadScene(name);
}
const Time& time() {
  return World::current().time;
}
Prefs& prefs() {
  return World::current().prefs;
}
Random& random() {
  return World::current().random;
}

RoutineAwait nextFrame() {
  // The frame number is filled in by World::resume once the routine has suspended.
  return {RoutineWait{RoutineWait::Frame, 0, 0}};
}
RoutineAwait waitSeconds(double s) {
  return {RoutineWait{RoutineWait::GameSeconds, s, 0}};
}
RoutineAwait waitRealSeconds(double s) {
  // Counts on the real clock, so it runs on while frames pass with a game time step of 0.
  return {RoutineWait{RoutineWait::RealSeconds, s, 0}};
}

}  // namespace plat
