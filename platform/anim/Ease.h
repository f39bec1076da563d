#pragma once
#include <optional>
#include <string>

namespace plat {

// The standard (Penner) eases. Every ease maps 0 to 0 and 1 to 1 exactly.
enum class Ease : unsigned char {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  // Not one of Penner's: a damped spring that overshoots and settles (the hash-table facility's
  // "spring").
  Spring,
};

// The eased progress at t; t is clamped to [0, 1]. Back and elastic eases leave [0, 1] between
// the ends.
float applyEase(Ease e, float t);
// "linear", "inQuad", "outElastic", "inOutBack", ... (also "easeInQuad", "easeinquad",
// "in-out-elastic", "ease_out_sine"; case, "-", "_" and spaces do not matter), and "spring".
std::optional<Ease> easeFromName(const std::string& name);
// The canonical name of `e` ("inOutQuad", "spring"), as easeFromName reads it.
const char* easeName(Ease e);

}  // namespace plat
