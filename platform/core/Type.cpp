/*
 * Turns JSON values into floats, ints, vectors and colours and back, and holds the two
 * program-wide registries. A reader returns "" on success or a text saying what was wrong; the
 * vector and colour readers pass each number through readFloat and stop at the first error.
 * Callers must go by that text, not by the output value.
 */
#include "platform/core/Type.h"

#include "platform/core/TypeBuilder.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace plat {

// Created on the first call, so types registering from other source files during start-up find it
// ready whatever the order of initialisation.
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
  // The stored functions run here, so the dump shows the values of this moment.
  for (auto& [k, read] : reads_) j[k] = read();
  return j;
}

namespace {
// Nine significant digits tell any two floats apart; 0.1f shows as 0.100000001.
std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}
}  // namespace

std::string checkRange(double v, Range r) {
  if (r.holds(v)) return "";
  return "out of range: " + number(v) + "; expected " + number(r.lo) + " to " + number(r.hi);
}

std::string readFloat(float& v, const nlohmann::json& j) {
  if (!j.is_number()) return "expected a number";
  // A decimal text a little beyond the largest float still rounds to it: "3.4028235e38" is
  // how the largest float is written. Only what rounds to infinity is out of range.
  constexpr double kRoundsToInfinity = 0x1.ffffffp127;  // largest float + half its last step
  constexpr float kLargest = std::numeric_limits<float>::max();
  double d = j.get<double>();
  if (!std::isfinite(d) || std::abs(d) >= kRoundsToInfinity)
    return "out of range: " + j.dump() + "; expected a number a float holds";
  // Casting a double beyond the float range is undefined, so values in the narrow band that still
  // rounds to the largest float are clamped first.
  if (std::abs(d) > kLargest) d = d < 0 ? -kLargest : kLargest;
  v = static_cast<float>(d);
  return "";
}

std::string readInt(int& v, const nlohmann::json& j) {
  // Goes by the JSON kind, not the value: 5 is accepted, 5.0 is not.
  if (!j.is_number_integer()) return "expected an integer";
  constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // Unsigned values are compared as unsigned: 18446744073709551615 read as signed would become -1
  // and seem to fit.
  bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t(hi)
                                     : j.get<std::int64_t>() >= lo && j.get<std::int64_t>() <= hi;
  if (!fits) return "out of range: " + j.dump() + "; expected " + number(lo) + " to " + number(hi);
  v = static_cast<int>(j.get<std::int64_t>());
  return "";
}

std::string readVec3(Vec3& v, const nlohmann::json& j) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return "expected [x, y] or [x, y, z]";
  // A z left out is 0: [1, 2] gives (1, 2, 0), replacing any earlier z.
  float xyz[3] = {0, 0, 0};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return "expected numbers";
    if (auto e = readFloat(xyz[i], j[i]); !e.empty()) return e;
  }
  v = {xyz[0], xyz[1], xyz[2]};
  return "";
}

std::string readVec3(Vec3& v, const nlohmann::json& j, Range r) {
  // v is already overwritten when the range is checked, and a z left out is checked too, as 0.
  if (auto e = readVec3(v, j); !e.empty()) return e;
  for (float x : {v.x, v.y, v.z})
    if (auto e = checkRange(x, r); !e.empty()) return e;
  return "";
}

nlohmann::json writeVec3(Vec3 v) {
  return {v.x, v.y, v.z};
}

std::string readColor(Color& c, const nlohmann::json& j) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    // Checking length and digits first means stoi below cannot throw.
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
              s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) return "expected \"#rrggbb\"";
    // "#ff8000" gives 1, 128 / 255 (about 0.502), 0 and, with no fourth pair, alpha 1.
    auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
    c = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    return "";
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return "expected [r, g, b] or [r, g, b, a]";
  float rgba[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return "expected numbers";
    if (auto e = readFloat(rgba[i], j[i]); !e.empty()) return e;
    if (auto e = checkRange(rgba[i], limits::kUnit); !e.empty()) return e;
  }
  c = {rgba[0], rgba[1], rgba[2], rgba[3]};
  return "";
}

// Writes the four-number array form, which readColor takes back, even for a colour that was read
// from hex text.
nlohmann::json writeColor(Color c) {
  return {c.r, c.g, c.b, c.a};
}

}  // namespace plat
