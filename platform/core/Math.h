#pragma once
#include <cmath>

namespace plat {

// A point or direction in world units; z is depth (the camera looks along +z).
struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Component-wise product and quotient (scales).
constexpr Vec3 mul(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec3 div(Vec3 a, Vec3 b) {
  return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
inline float distance(Vec3 a, Vec3 b) {
  return (b - a).length();
}

struct Vec2 {
  float x = 0, y = 0;
  constexpr bool operator==(const Vec2&) const = default;
};

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};
constexpr Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// v wrapped into [0, length): v - floor(v / length) * length. `length` must be positive.
inline double wrap(double v, double length) {
  double w = v - std::floor(v / length) * length;
  return w < length ? w : 0;  // rounding may land on `length` itself
}

constexpr float kPi = 3.14159265358979323846f;
constexpr float degToRad(float d) {
  return d * kPi / 180.0f;
}

// Rotates (x, y) about the z axis by the angle whose cosine and sine are `c` and `s`.
constexpr Vec3 rotateZ(Vec3 v, float c, float s) {
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// The cosine and sine of a turn of `deg` degrees about z.
struct TurnZ {
  float cos = 1, sin = 0;
};
inline TurnZ turnZ(float deg) {
  float r = degToRad(deg);
  return {std::cos(r), std::sin(r)};
}

// Rotates (x, y) about the z axis by `deg` degrees, counter-clockwise.
inline Vec3 rotateZ(Vec3 v, float deg) {
  TurnZ t = turnZ(deg);
  return rotateZ(v, t.cos, t.sin);
}

// An axis-aligned box given by its minimum and maximum corners.
struct Bounds {
  Vec3 min, max;
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  // Points on a face count as inside.
  bool contains(Vec3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
           p.z <= max.z;
  }
};

}  // namespace plat
