#pragma once
#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/core/Math.h"

namespace plat {

class Object;

// One named setting of a hash-table tween: a number, a vector, a text, an object or a flag.
// The constructors are implicit so that settings read {"time", 0.5f}, {"x", 5}, {"islocal", true}.
struct TweenArg {
  TweenArg(float f) : value(f) {}
  TweenArg(double d) : value(static_cast<float>(d)) {}
  TweenArg(int i) : value(static_cast<float>(i)) {}
  TweenArg(Vec3 v) : value(v) {}
  TweenArg(const char* s) : value(std::string(s)) {}
  TweenArg(std::string s) : value(std::move(s)) {}
  TweenArg(Object* o) : value(o) {}
  TweenArg(Object& o) : value(&o) {}
  TweenArg(std::nullptr_t) : value(static_cast<Object*>(nullptr)) {}
  TweenArg(bool b) : value(b) {}
  std::variant<float, Vec3, std::string, Object*, bool> value;
};

// Settings by name: {{"x", 5.f}, {"time", 0.5f}, {"easetype", "easeOutElastic"}}. Names are
// compared without regard to case, "-" and "_" ("easeType" is "easetype"); a later setting of
// a name wins.
class TweenArgs {
 public:
  TweenArgs() = default;
  TweenArgs(std::initializer_list<std::pair<std::string, TweenArg>> items);
  TweenArgs& set(const std::string& name, TweenArg value);
  bool has(const std::string& name) const;

  // The setting read as one type; nothing when it is absent or holds another type.
  std::optional<float> number(const std::string& name) const;
  std::optional<Vec3> vector(const std::string& name) const;
  std::optional<std::string> text(const std::string& name) const;
  std::optional<bool> flag(const std::string& name) const;
  // nullptr when absent or not an object.
  Object* object(const std::string& name) const;
  // Every setting by its folded name.
  const std::map<std::string, TweenArg>& items() const { return items_; }

 private:
  const TweenArg* find(const std::string& name) const;
  std::map<std::string, TweenArg> items_;
};

}  // namespace plat
