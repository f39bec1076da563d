#pragma once
#include <optional>
#include <string>

namespace plat {

// The standard (Penner) eases. Every ease maps 0 to 0 and 1 to 1 exactly.
enum class Ease {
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
};

// The eased progress at t in [0, 1].
float applyEase(Ease e, float t);
// "linear", "inQuad", "outElastic", "inOutBack", ... (also "easeInQuad" and "easeinquad").
std::optional<Ease> easeFromName(const std::string& name);

}  // namespace plat
