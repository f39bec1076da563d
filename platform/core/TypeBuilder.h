#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Limits.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {

// How a field type is read from scene data and shown in the dump. Specialise it for new
// field types (audio clips do so in platform/audio).
template <class T, class Enable = void>
struct FieldCodec;

// The checked readers of plain numbers: "" or why `j` is not one (a float must be finite and
// within float range, an int within 32 bits; nothing wraps or turns into infinity).
std::string readFloat(float& v, const nlohmann::json& j);
std::string readInt(int& v, const nlohmann::json& j);
// "" when every number of `v` lies in `r`, else the error naming the value and the range.
std::string checkRange(double v, Range r);

template <>
struct FieldCodec<int> {
  static std::string read(int& v, const nlohmann::json& j, LoadContext&) { return readInt(v, j); }
  static nlohmann::json write(const int& v) { return v; }
};

template <>
struct FieldCodec<float> {
  static std::string read(float& v, const nlohmann::json& j, LoadContext&) {
    return readFloat(v, j);
  }
  static nlohmann::json write(const float& v) { return v; }
};

template <>
struct FieldCodec<bool> {
  static std::string read(bool& v, const nlohmann::json& j, LoadContext&) {
    if (!j.is_boolean()) return "expected true or false";
    v = j.get<bool>();
    return "";
  }
  static nlohmann::json write(const bool& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static std::string read(std::string& v, const nlohmann::json& j, LoadContext&) {
    if (!j.is_string()) return "expected a text";
    v = j.get<std::string>();
    return "";
  }
  static nlohmann::json write(const std::string& v) { return v; }
};

// Reads [x, y] or [x, y, z]; z defaults to 0.
std::string readVec3(Vec3& v, const nlohmann::json& j);
// The same, each number within `r`.
std::string readVec3(Vec3& v, const nlohmann::json& j, Range r);
nlohmann::json writeVec3(Vec3 v);
// Reads [r, g, b] or [r, g, b, a], each from 0 to 1, or "#rrggbb" / "#rrggbbaa" (hex digits).
std::string readColor(Color& c, const nlohmann::json& j);
nlohmann::json writeColor(Color c);

template <>
struct FieldCodec<Vec3> {
  static std::string read(Vec3& v, const nlohmann::json& j, LoadContext&) { return readVec3(v, j); }
  static nlohmann::json write(const Vec3& v) { return writeVec3(v); }
};

template <>
struct FieldCodec<Vec2> {
  static std::string read(Vec2& v, const nlohmann::json& j, LoadContext&) {
    Vec3 t;
    std::string e = readVec3(t, j);
    v = {t.x, t.y};
    return e;
  }
  static nlohmann::json write(const Vec2& v) { return {v.x, v.y}; }
};

template <>
struct FieldCodec<Color> {
  static std::string read(Color& v, const nlohmann::json& j, LoadContext&) {
    return readColor(v, j);
  }
  static nlohmann::json write(const Color& v) { return writeColor(v); }
};

// Object and component references, by path or by a name unique in the file; null for none.
// A component reference names its object; the component is the first of type T on it.
template <class T>
struct ReferenceCodec {
  // Hands the referenced object or component to `set` once every object of the file exists.
  template <class Set>
  static std::string read(Set set, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) return set(nullptr), "";
    if (!j.is_string()) return "expected an object name or path";
    std::string ref = j.get<std::string>();
    ctx.later([set, ref, &ctx]() -> std::string {
      Object* o = ctx.resolve(ref);
      if (!o) return "no object \"" + ref + "\"";
      if constexpr (std::is_same_v<T, Object>) {
        set(o);
        return "";
      } else {
        T* c = o->get<T>();
        set(c);
        return c ? "" : "object \"" + ref + "\" has no " + T::typeInfo().name;
      }
    });
    return "";
  }
  static nlohmann::json write(const T* v) {
    if (!v) return nullptr;
    if constexpr (std::is_same_v<T, Object>)
      return v->path();
    else
      return v->object().path();
  }
};

template <>
struct FieldCodec<Object*> {
  static std::string read(Object*& v, const nlohmann::json& j, LoadContext& ctx) {
    return ReferenceCodec<Object>::read([&v](Object* o) { v = o; }, j, ctx);
  }
  static nlohmann::json write(Object* const& v) { return ReferenceCodec<Object>::write(v); }
};

template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static std::string read(T*& v, const nlohmann::json& j, LoadContext& ctx) {
    return ReferenceCodec<T>::read([&v](T* c) { v = c; }, j, ctx);
  }
  static nlohmann::json write(T* const& v) { return ReferenceCodec<T>::write(v); }
};

// A handle field reads and shows like the pointer it replaces (null once the target is gone).
template <class T>
struct FieldCodec<Handle<T>> {
  static std::string read(Handle<T>& v, const nlohmann::json& j, LoadContext& ctx) {
    return ReferenceCodec<T>::read([&v](T* p) { v = p; }, j, ctx);
  }
  static nlohmann::json write(const Handle<T>& v) { return ReferenceCodec<T>::write(v.get()); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string read(std::vector<T>& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) return "expected a list";
    v.assign(j.size(), T{});
    for (size_t i = 0; i < j.size(); ++i) {
      std::string err = FieldCodec<T>::read(v[i], j[i], ctx);
      if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
    }
    return "";
  }
  static nlohmann::json write(const std::vector<T>& v) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& e : v) out.push_back(FieldCodec<T>::write(e));
    return out;
  }
};

// The resource a field's values name: a codec says so with `static constexpr const char*
// resource`; lists name what their items name.
template <class F>
std::string resourceOf() {
  if constexpr (requires { FieldCodec<F>::resource; })
    return FieldCodec<F>::resource;
  else
    return "";
}
template <class F>
requires requires {
  typename F::value_type;
} &&(!std::is_same_v<F, std::string>)std::string resourceOf() {
  return resourceOf<typename F::value_type>();
}

// Builds the type table of component class C: t.field("name", &C::member),
// t.op("name", &C::method) for void() or void(int) methods, t.state("name", &C::staticField).
template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(const char* name) {
    info_.name = name;
    info_.create = [] { return std::make_unique<C>(); };
    // &C::update names Component's own update unless C or a base between overrides it.
    info_.updates = !std::is_same_v<decltype(&C::update), void (Component::*)()>;
    info_.takesFingers = !std::is_same_v<decltype(&C::onFingerDown), void (Component::*)()> ||
                         !std::is_same_v<decltype(&C::onFingerDrag), void (Component::*)()> ||
                         !std::is_same_v<decltype(&C::onFingerUp), void (Component::*)()>;
  }

  // `member` may belong to C or to one of its bases.
  template <class F, class B>
  TypeBuilder& field(const char* name, F B::*member) {
    static_assert(std::is_base_of_v<B, C>);
    return addField<F>(
        name, [member](auto& c) -> auto& { return c.*member; });
  }
  // A field of a value that C holds (a drag component's grip): `outer` names the value,
  // `inner` the field inside it.
  template <class F, class G, class B>
  TypeBuilder& field(const char* name, G B::*outer, F G::*inner) {
    static_assert(std::is_base_of_v<B, C>);
    return addField<F>(
        name, [ outer, inner ](auto& c) -> auto& { return c.*outer.*inner; });
  }

  // Marks the field added last as naming resources of `kind` ("image", "sound").
  TypeBuilder& names(const char* kind) {
    info_.fields.back().resource = kind;
    return *this;
  }

  // Declares that the text field `operation` names an operation sent to the object of the
  // reference field `target`.
  TypeBuilder& sends(const char* operation, const char* target) {
    info_.messages.push_back({operation, target});
    return *this;
  }

  // A field that takes one of `allowed` values (an enumeration written as texts or numbers);
  // any other value is a load error that lists them.
  template <class F, class B>
  TypeBuilder& oneOf(const char* name, F B::*member, std::vector<F> allowed) {
    field(name, member);
    auto read = std::move(info_.fields.back().read);
    info_.fields.back().read = [read, member, allowed](Component& c, const nlohmann::json& j,
                                                       LoadContext& ctx) -> std::string {
      if (std::string e = read(c, j, ctx); !e.empty()) return e;
      for (const F& a : allowed)
        if (static_cast<C&>(c).*member == a) return "";
      std::string list;
      for (size_t i = 0; i < allowed.size(); ++i)
        list += (i == 0                    ? ""
                 : i + 1 == allowed.size() ? " or "
                                           : ", ") +
                nlohmann::json(allowed[i]).dump();
      return "unknown value " + j.dump() + "; expected " + list;
    };
    return *this;
  }

  // Limits the field added last (a number, or each number of a vector) to `r`; a value
  // outside it is a load error naming the value and the range.
  template <class F, class B>
  TypeBuilder& within(const char* name, F B::*member, Range r) {
    field(name, member);
    auto read = std::move(info_.fields.back().read);
    info_.fields.back().read = [read, member, r](Component& c, const nlohmann::json& j,
                                                 LoadContext& ctx) -> std::string {
      if (std::string e = read(c, j, ctx); !e.empty()) return e;
      const F& v = static_cast<C&>(c).*member;
      if constexpr (std::is_same_v<F, Vec3>) {
        for (float x : {v.x, v.y, v.z})
          if (auto e = checkRange(x, r); !e.empty()) return e;
        return "";
      } else if constexpr (std::is_same_v<F, Vec2>) {
        for (float x : {v.x, v.y})
          if (auto e = checkRange(x, r); !e.empty()) return e;
        return "";
      } else {
        return checkRange(static_cast<double>(v), r);
      }
    };
    return *this;
  }

  TypeBuilder& op(const char* name, void (C::*method)()) {
    info_.operations[name].call = [method](Component& c) { (static_cast<C&>(c).*method)(); };
    return *this;
  }
  TypeBuilder& op(const char* name, void (C::*method)(int)) {
    info_.operations[name].callInt = [method](Component& c, int a) {
      (static_cast<C&>(c).*method)(a);
    };
    return *this;
  }

  // A class-wide value shown in the dump as "<Type>.<name>".
  template <class F>
  TypeBuilder& state(const char* name, F* staticField) {
    stateRegistry().add(info_.name + "." + name,
                        [staticField] { return FieldCodec<F>::write(*staticField); });
    return *this;
  }

  TypeBuilder& requiresTouchArea() {
    info_.requiresTouchArea = true;
    return *this;
  }

  TypeInfo build() { return info_; }

 private:
  // `at` gives the field's reference inside a C (const or not).
  template <class F, class Access>
  TypeBuilder& addField(const char* name, Access at) {
    info_.fields.push_back(FieldInfo{
        name,
        [at](Component& c, const nlohmann::json& j, LoadContext& ctx) {
          return FieldCodec<F>::read(at(static_cast<C&>(c)), j, ctx);
        },
        [at](const Component& c) { return FieldCodec<F>::write(at(static_cast<const C&>(c))); },
        resourceOf<F>()});
    return *this;
  }

  TypeInfo info_;
};

}  // namespace plat
