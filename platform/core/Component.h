#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Pool.h"

namespace plat {

class Object;
class World;
class BoxVolume;
struct TypeInfo;
class Routine;

// Behaviour attached to an object. Lifecycle: created (awake) -> enabled (onEnable) ->
// started (start, before the first per-frame step, on the first frame after it was added)
// -> per-frame steps (update) -> disabled (onDisable) -> destroyed (onDestroy). onQuit comes
// to every living component when the application ends. Keep a Handle<T> (Handle.h) to a
// component across frames.
class Component : public Tracked {
  PLAT_POOLED

 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The registered type: name, fields and operations (see Type.h).
  virtual const TypeInfo& type() const = 0;

  Object& object() const { return *object_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, not removed, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Removes the component at the end of the frame (onDisable and onDestroy come then).
  void remove();
  bool removed() const { return removed_; }
  bool started() const { return started_; }

  // Runs a routine owned by this component; it ends silently when the component goes away.
  void startRoutine(Routine routine);
  void stopAllRoutines();
  // Calls this component's own operation `op` by name after `seconds` of game time.
  void invoke(const std::string& op, float seconds);

  // --- lifecycle hooks ---
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onQuit() {}

  // --- finger events on the object's touch area (see platform/input) ---
  virtual void onFingerDown() {}
  virtual void onFingerDrag() {}
  virtual void onFingerUp() {}
  // Whether the finger that pressed the object's touch area holds something through this
  // component, so that no other finger takes the pointer from it (Input.h). By default: the
  // type handles finger events. A component that follows the pointer itself (a button in its
  // press) says so here.
  virtual bool holdsFinger() const;

  // --- trigger contacts at the fixed step (see platform/physics) ---
  virtual void onTriggerEnter(BoxVolume& /*other*/) {}
  virtual void onTriggerStay(BoxVolume& /*other*/) {}
  virtual void onTriggerExit(BoxVolume& /*other*/) {}

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool removed_ = false;
  bool started_ = false;
  bool awake_ = false;
  bool enableNotified_ = false;  // onEnable delivered and onDisable not yet
};

}  // namespace plat
