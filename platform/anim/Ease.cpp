/*
 * Computes eased progress and translates eases to and from their names. applyEase settles both
 * ends itself and passes only the values between them to inner, whose formulas may therefore be
 * slightly off at 0 and 1. One table serves both name directions, and names are compared in folded
 * form, so spelling variants meet the same row.
 */
#include "platform/anim/Ease.h"

#include <array>
#include <cmath>

#include "platform/anim/FoldName.h"
#include "platform/core/Math.h"

namespace plat {

namespace {

// With this value inBack dips to about -0.1 near t = 0.42, and outBack overshoots to about 1.1 in
// mirror image.
constexpr float kBack = 1.70158f;             // overshoot of the back eases
constexpr float kBackInOut = kBack * 1.525f;  // the same, for the in-out form
constexpr float kElastic = 2 * kPi / 3;       // period factor of in and out elastic
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas of equal curvature, each shifted to its own low point, meet at height 1. The
// comma expressions shift t before it is squared: t = 0.5 becomes about -0.045, giving 0.015625 +
// 0.75 = 0.765625.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

// Eases without the end cases: t is strictly between 0 and 1 here.
float inner(Ease e, float t) {
  // Most out forms are the in form mirrored, 1 - in(u), which is why they are written in u.
  float u = 1 - t;  // time left
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - u * u;
    case Ease::InOutQuad:
      // The halves mirror each other and meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives
      // 0.875. The power forms below follow the same pattern, their factor chosen so that the
      // halves join.
      return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - u * u * u;
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - u * u * u * u;
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      return 1 - u * u * u * u * u;
    case Ease::InOutQuint:
      return t < 0.5f ? 16 * t * t * t * t * t : 1 - 16 * u * u * u * u * u;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InExpo:
      // At t = 0 this would give 2^-10, about 0.001, so the exact start relies on applyEase.
      return std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - u * u);
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (1 + std::sqrt(1 - 4 * u * u)) / 2;
    case Ease::InBack:
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack:
      return 1 - u * u * ((kBack + 1) * u - kBack);
    case Ease::InOutBack:
      return t < 0.5f ? 2 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)
                      : 1 - 2 * u * u * ((kBackInOut + 1) * 2 * u - kBackInOut);
    case Ease::InElastic:
      // The sine repeats every 0.3 of t while the power of two makes it grow; the in-out form
      // repeats every 0.225.
      return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
    case Ease::OutElastic:
      return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic:
      return t < 0.5f
                 ? -std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2
                 : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
    case Ease::InBounce:
      return 1 - outBounce(u);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      // Each half runs a whole bounce at half height: t = 0.75 gives (1 + 0.765625) / 2 =
      // 0.8828125.
      return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    case Ease::Spring:
      // The cosine is zero at t = 1/6, 1/2 and 5/6, where the curve crosses 1; at t = 1/3 it
      // overshoots to about 1.3.
      return 1 - u * u * u * std::cos(3 * kPi * t);
  }
  // Reached only by a value outside the enum, which then runs linearly; easeName falls back to
  // "linear" likewise.
  return t;
}

struct Named {
  Ease ease;
  const char* name;
};

// The size must match the rows: a missing row would leave a null name, which cannot be made into
// the string foldName takes.
constexpr std::array<Named, 32> kNames{{
    {Ease::Linear, "linear"},           {Ease::InQuad, "inQuad"},
    {Ease::OutQuad, "outQuad"},         {Ease::InOutQuad, "inOutQuad"},
    {Ease::InCubic, "inCubic"},         {Ease::OutCubic, "outCubic"},
    {Ease::InOutCubic, "inOutCubic"},   {Ease::InQuart, "inQuart"},
    {Ease::OutQuart, "outQuart"},       {Ease::InOutQuart, "inOutQuart"},
    {Ease::InQuint, "inQuint"},         {Ease::OutQuint, "outQuint"},
    {Ease::InOutQuint, "inOutQuint"},   {Ease::InSine, "inSine"},
    {Ease::OutSine, "outSine"},         {Ease::InOutSine, "inOutSine"},
    {Ease::InExpo, "inExpo"},           {Ease::OutExpo, "outExpo"},
    {Ease::InOutExpo, "inOutExpo"},     {Ease::InCirc, "inCirc"},
    {Ease::OutCirc, "outCirc"},         {Ease::InOutCirc, "inOutCirc"},
    {Ease::InBack, "inBack"},           {Ease::OutBack, "outBack"},
    {Ease::InOutBack, "inOutBack"},     {Ease::InElastic, "inElastic"},
    {Ease::OutElastic, "outElastic"},   {Ease::InOutElastic, "inOutElastic"},
    {Ease::InBounce, "inBounce"},       {Ease::OutBounce, "outBounce"},
    {Ease::InOutBounce, "inOutBounce"}, {Ease::Spring, "spring"},
}};

}  // namespace

float applyEase(Ease e, float t) {
  if (!(t > 0)) return 0;  // NaN counts as the start
  if (t >= 1) return 1;
  return inner(e, t);
}

std::optional<Ease> easeFromName(const std::string& name) {
  std::string key = foldName(name);
  // "easeInQuad" folds to "easeinquad" and is cut to "inquad". A bare "ease" stays whole and
  // matches no row.
  if (key.rfind("ease", 0) == 0 && key != "ease") key.erase(0, 4);
  for (auto& n : kNames)
    if (foldName(n.name) == key) return n.ease;
  return std::nullopt;
}

const char* easeName(Ease e) {
  for (auto& n : kNames)
    if (n.ease == e) return n.name;
  return "linear";
}

}  // namespace plat
