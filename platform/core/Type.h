#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace plat {

class Object;

// What scene loading needs while it reads one component's fields: it resolves object
// references after every object of the file exists.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Defers `fix` until all objects exist; it reports an error text or "" on success.
  virtual void later(std::function<std::string()> fix) = 0;
  // Finds an object of the file being loaded by path ("a/b") or by unique name.
  virtual Object* resolve(const std::string& ref) const = 0;
};

// One field of a registered type: read from scene data, written to the dump.
struct FieldInfo {
  std::string name;
  // Reads the value; returns "" or a description of what was wrong with it.
  std::function<std::string(Component&, const nlohmann::json&, LoadContext&)> read;
  std::function<nlohmann::json(const Component&)> write;
  // What a text value (or each text of a list) names under assets/: "image" (images/NAME.svg
  // or .png), "sound" (NAME.ogg or .wav), or "" for nothing. The scene lint checks it exists.
  std::string resource;
};

// A message a component sends: the operation named by its text field `operation`, sent to
// the object in its reference field `target` (null: nothing is sent). The scene lint checks
// that the target has the operation.
struct MessageInfo {
  std::string operation;
  std::string target;
};

// One operation callable by name, with no argument or with one int argument.
struct OperationInfo {
  std::function<void(Component&)> call;
  std::function<void(Component&, int)> callInt;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::map<std::string, OperationInfo> operations;
  std::vector<MessageInfo> messages;
  // Adding the component gives the object a touch area when it has none.
  bool requiresTouchArea = false;
  // The class (or a base below Component) has its own update(): the frame visits it. Types
  // without one are never visited, so a crowd of still objects costs nothing a frame.
  bool updates = false;
  // The class (or a base below Component) handles finger events on its touch area: while it
  // hears a press, that finger holds something (see Component::holdsFinger).
  bool takesFingers = false;
  const FieldInfo* field(const std::string& n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
};

// Every registered component type by name.
class Registry {
 public:
  void add(const TypeInfo& info) { types_[info.name] = &info; }
  const TypeInfo* find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
  }
  const std::map<std::string, const TypeInfo*>& all() const { return types_; }
  // The component that makes an object touchable, given on attach to a component whose type
  // requires a touch area. Installed at start-up by the module that provides it (physics);
  // nullptr until then.
  void setTouchAreaType(const TypeInfo& info) { touchArea_ = &info; }
  const TypeInfo* touchAreaType() const { return touchArea_; }

 private:
  std::map<std::string, const TypeInfo*> types_;
  const TypeInfo* touchArea_ = nullptr;
};
Registry& registry();

// Class-wide counters and run-long fields the dump shows under `state`, by name
// ("TruckSide.partCounter"). Registered by the game classes that own them.
class StateRegistry {
 public:
  void add(const std::string& name, std::function<nlohmann::json()> read) { reads_[name] = read; }
  nlohmann::json dump() const;

 private:
  std::map<std::string, std::function<nlohmann::json()>> reads_;
};
StateRegistry& stateRegistry();

}  // namespace plat

// Declares the type hooks inside a component class.
#define PLAT_COMPONENT(Class)                   \
 public:                                        \
  static const plat::TypeInfo& typeInfo();      \
  const plat::TypeInfo& type() const override { \
    return typeInfo();                          \
  }

// Defines the type table of `Class` (fields, operations) and registers it at start-up.
// `body` receives a plat::TypeBuilder<Class>& named t.
#define PLAT_DEFINE_TYPE(Class, ...)          \
  const plat::TypeInfo& Class::typeInfo() {   \
    static const plat::TypeInfo info = [] {   \
      plat::TypeBuilder<Class> t(#Class);     \
      __VA_ARGS__;                            \
      return t.build();                       \
    }();                                      \
    return info;                              \
  }                                           \
  static const bool Class##_registered = [] { \
    plat::registry().add(Class::typeInfo());  \
    return true;                              \
  }();
