/*
 * Stores one offset per name; reading an unknown name inserts nothing, so offsets() lists just
 * what was set.
 */
#include "platform/render/Materials.h"

namespace plat {

Vec2 Materials::offset(const std::string& name) const {
  auto it = offsets_.find(name);
  return it == offsets_.end() ? Vec2{} : it->second;
}

void Materials::setOffset(const std::string& name, Vec2 offset) {
  offsets_[name] = offset;
}

Materials& materials() {
  return World::current().service<Materials>();
}

}  // namespace plat
