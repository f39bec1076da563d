/*
 * Keeps tween settings in a map and hands them back by type. set() and find() both fold the name,
 * so spellings that fold alike share one entry; the typed readers all go through find() and then
 * as(), which checks the type held.
 */
#include "platform/anim/TweenArgs.h"

#include "platform/anim/FoldName.h"

namespace plat {

namespace {
template <class T>
std::optional<T> as(const TweenArg* a) {
  if (!a) return std::nullopt;
  // Nothing is converted here: a time given as the text "2" is no number, while an int 2 was
  // already made a float by TweenArg.
  if (auto* v = std::get_if<T>(&a->value)) return *v;
  return std::nullopt;
}
}  // namespace

TweenArgs::TweenArgs(std::initializer_list<std::pair<std::string, TweenArg>> items) {
  for (auto& [name, value] : items) set(name, value);
}

TweenArgs& TweenArgs::set(const std::string& name, TweenArg value) {
  items_.insert_or_assign(foldName(name), std::move(value));
  return *this;
}

const TweenArg* TweenArgs::find(const std::string& name) const {
  auto it = items_.find(foldName(name));
  return it == items_.end() ? nullptr : &it->second;
}

bool TweenArgs::has(const std::string& name) const {
  return find(name) != nullptr;
}

std::optional<float> TweenArgs::number(const std::string& name) const {
  return as<float>(find(name));
}
std::optional<Vec3> TweenArgs::vector(const std::string& name) const {
  return as<Vec3>(find(name));
}
std::optional<std::string> TweenArgs::text(const std::string& name) const {
  return as<std::string>(find(name));
}
std::optional<bool> TweenArgs::flag(const std::string& name) const {
  return as<bool>(find(name));
}
Object* TweenArgs::object(const std::string& name) const {
  return as<Object*>(find(name)).value_or(nullptr);
}

}  // namespace plat
