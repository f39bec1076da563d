#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace plat {

class World;

// A facility that lives as long as the World (input, tweens, physics, audio, ...). Each module
// reaches its own through World::service<T>(); the World creates it on first use. Game code
// reaches the current World's through a shortcut of the module (tweens(), input(), ...); a
// service itself reaches its World through world().
class Service {
 public:
  virtual ~Service() = default;
  // The World that made this service.
  World& world() const { return *world_; }
  // Called when the current scene is replaced, after its objects are gone.
  virtual void sceneUnloaded() {}
  // Called at the end of the frame for a component about to be deleted.
  virtual void componentRemoved(Component&) {}
  // Called at the end of the frame when destroyed objects are about to be deleted; they still
  // read as destroyed() here.
  virtual void objectsRemoving() {}

 private:
  friend class World;
  World* world_ = nullptr;
};

// The running game: objects of the current scene and those kept across scenes, the clocks,
// routines and delayed calls, the log, stored preferences, the random generator and the
// services of the other platform modules.
//
// There is one World at a time, run-long: World::current() reaches it (tests make their own,
// one after another). Inside platform/, code that has a component, an object or a service at
// hand reaches the World through it instead. Frames are driven by the loop (platform/host/Loop.h),
// which calls the phase functions below in the frame's order.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static bool exists();

  Time time;
  Log log;
  Prefs prefs;
  Random random;

  // --- objects ---
  Object* create(const std::string& name, Object* parent = nullptr);
  // First active object (depth first, in scene order) with this name among the current
  // scene's objects, then among the objects kept across scenes. Inactive objects and their
  // children are not seen.
  Object* find(const std::string& name) const;
  // Objects with this tag, active ones only.
  std::vector<Object*> findWithTag(const std::string& tag) const;
  // Every living object in creation order (roots and children).
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  std::vector<Object*> roots() const;
  // Whether `o` is a living object of this world (not yet deleted).
  bool contains(const Object* o) const;

  // --- scenes ---
  // Where scenes/*.json, templates/*.json, images/ and sounds/ are found.
  std::string assetDir;
  const std::string& sceneName() const { return sceneName_; }
  // Loads the scene at the end of the frame; replaces the current one completely.
  void loadScene(const std::string& name);
  // What may keep a requested load waiting: while it answers true for the scene asked for, the
  // current scene runs on and the load is tried again at the end of every frame. The browser
  // holds so until the files of the other scenes are in (platform/host/RunLoop.cpp); unset,
  // nothing waits.
  std::function<bool(const std::string& scene)> sceneHold;
  // A load was asked for and waits on the hold.
  bool sceneLoadHeld() const;
  // Loads now (start-up, tests); returns false and logs if the file is missing or bad.
  bool loadSceneNow(const std::string& name);
  // Makes a new object tree from assets/templates/NAME.json; nullptr (and a log line) on error.
  Object* instantiate(const std::string& templateName, Object* parent = nullptr);
  // Reads a scene or template file into objects (roots and children in file order, not yet
  // woken): "" or what was wrong. The scene loader (platform/data) installs itself here at
  // start-up, so the World does not depend on the file format.
  using FileBuilder = std::string (*)(World& world, const std::string& path,
                                      std::vector<std::unique_ptr<Object>>& out);
  static void setFileBuilder(FileBuilder build);

  // --- messages ---
  // Logs "<object>: no operation <op>" the first time an unknown operation is sent to that
  // object (once per object and name).
  void unknownOperation(const Object& target, const std::string& op);

  // --- routines and delayed calls ---
  void startRoutine(Component& owner, Routine r);
  void stopRoutines(Component& owner);
  void invoke(Component& owner, const std::string& op, float seconds);

  // --- the frame's phases, in the order the loop calls them ---
  void beginFrame(float dt, float realDt);
  void startAndUpdate();
  void runRoutines();
  // Runs `step` as many times as the game time since the last call calls for.
  void runFixedSteps(const std::function<void()>& step);
  // Removals of components and objects, then a requested scene load.
  void endFrame();

  // Every living component is told that the application ends; stored preferences saved.
  void quit();
  bool quitRequested() const { return quitRequested_; }
  void requestQuit() { quitRequested_ = true; }

  template <class S>
  S& service() {
    size_t id = serviceId<S>();
    if (id >= services_.size()) services_.resize(id + 1);
    auto& slot = services_[id];
    if (!slot) {
      auto s = std::make_unique<S>();
      S* raw = s.get();
      raw->world_ = this;
      slot = std::move(s);
      serviceOrder_.push_back(raw);
      return *raw;
    }
    return static_cast<S&>(*slot);
  }
  template <class S>
  S* findService() const {
    size_t id = serviceId<S>();
    return id < services_.size() ? static_cast<S*>(services_[id].get()) : nullptr;
  }

  // Used by Object and the scene loader.
  void attached(Component& c);
  void componentEnabledChanged(Component& c);
  void objectActiveChanged(Object& o, bool wasActive);
  void markDirty() { removalsPending_ = true; }
  // An object's parent, sibling place, activity, persistence or life changed: what find
  // answers may change with it.
  void hierarchyChanged() { ++findGeneration_; }
  unsigned long nextSerial() { return ++serial_; }
  // Numbers for the objects' kept world transforms (Object::worldTransform), each handed out
  // once: a version for each transform worked out, and a pass for each run over many objects.
  std::uint64_t nextTransformVersion() { return ++transformVersions_; }
  std::uint64_t nextTransformPass() const { return ++transformPasses_; }
  // Takes objects made by the scene loader (already linked to each other) into the world,
  // then wakes their components. The order of `made` is scene order.
  void adopt(std::vector<std::unique_ptr<Object>> made);
  // Called by adopt for objects created while a scene file is read: lifecycle held back.
  bool holdingLifecycle() const { return holdLifecycle_ > 0; }
  void holdLifecycle(bool hold) { holdLifecycle_ += hold ? 1 : -1; }

 private:
  // A routine or a delayed call ends with its owner: an empty owner is swept.
  struct RoutineSlot {
    Handle<Component> owner;
    Routine::Handle handle;
  };
  struct DelayedCall {
    Handle<Component> owner;
    std::string op;
    double at;
  };
  // A number for each service type, the same in every World: its place in services_.
  static size_t nextServiceId();
  template <class S>
  static size_t serviceId() {
    static const size_t id = nextServiceId();
    return id;
  }
  void wake(Component& c);
  void notifyEnable(Component& c, bool on);
  void resume(RoutineSlot& slot);
  void dropRoutinesOf(const Component* c);
  void destroyObjectNow(Object* o);
  void replaceScene(std::vector<std::unique_ptr<Object>> made, const std::string& name);
  // Takes a new object into objects_ and the name index.
  void track(std::unique_ptr<Object> o);
  static bool walksBefore(const Object* a, const Object* b);

  // The objects of each name, and the last answer of find for it with the generation of the
  // hierarchy it was found in (find answers from it while nothing changed since).
  struct Named {
    std::vector<Object*> objects;
    Object* found = nullptr;
    unsigned long generation = 0;
  };
  mutable std::unordered_map<std::string, Named> byName_;
  unsigned long findGeneration_ = 1;
  std::uint32_t places_ = 0;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Handle<Component>> pendingStart_;  // added, not yet started
  // The components whose type updates, in the order of objects_ and then of each object's
  // components; made again from objects_ before the per-frame steps when such a component woke
  // since. The frame walks this list alone, not the objects.
  std::vector<Component*> updaters_;
  bool updatersDirty_ = false;
  std::vector<RoutineSlot> routines_;
  std::vector<DelayedCall> delayed_;
  std::set<std::pair<unsigned long, std::string>> unknownOps_;  // (object serial, operation)
  // Services by their type's number (serviceId), looked up many times a frame.
  std::vector<std::unique_ptr<Service>> services_;
  std::vector<Service*> serviceOrder_;
  std::string sceneName_;
  std::string pendingScene_;
  double fixedClock_ = 0;
  unsigned long serial_ = 0;
  std::uint64_t transformVersions_ = 0;
  mutable std::uint64_t transformPasses_ = 0;
  int holdLifecycle_ = 0;
  bool removalsPending_ = false;
  bool quitRequested_ = false;
  bool quitDone_ = false;
};

// Shortcuts for game code, all on World::current().
Object* find(const std::string& name);
void log(const std::string& line);
void loadScene(const std::string& name);
const Time& time();
Prefs& prefs();
Random& random();

}  // namespace plat
