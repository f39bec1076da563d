#include "platform/core/Type.h"

#include "platform/core/TypeBuilder.h"

namespace plat {

Registry& registry() {
  static Registry r;
  return r;
}

StateRegistry& stateRegistry() {
  static StateRegistry r;
  return r;
}

nlohmann::json StateRegistry::dump() const {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, read] : reads_) j[k] = read();
  return j;
}

std::string readVec3(Vec3& v, const nlohmann::json& j) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return "expected [x, y] or [x, y, z]";
  for (auto& e : j)
    if (!e.is_number()) return "expected numbers";
  v = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
  return "";
}

nlohmann::json writeVec3(Vec3 v) {
  return {v.x, v.y, v.z};
}

std::string readColor(Color& c, const nlohmann::json& j) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return "expected \"#rrggbb\"";
    auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
    try {
      c = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    } catch (...) {
      return "expected \"#rrggbb\"";
    }
    return "";
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return "expected [r, g, b] or [r, g, b, a]";
  for (auto& e : j)
    if (!e.is_number()) return "expected numbers";
  c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
       j.size() == 4 ? j[3].get<float>() : 1.0f};
  return "";
}

nlohmann::json writeColor(Color c) {
  return {c.r, c.g, c.b, c.a};
}

}  // namespace plat
