#pragma once
#include <string>

// The warm halo behind what a child may take now and behind where it goes: a hidden sprite
// named after its owner ("<owner>_glow") whose opacity pulses while the owner is on offer.
namespace station {

// Starts the pulse of the glow of `owner` (nothing when it has none).
void glowOn(const std::string& owner);
// Fades the glow of `owner` out.
void glowOff(const std::string& owner);

constexpr float kGlowLow = 0.35f;        // the pulse's faintest opacity
constexpr float kGlowHalfPeriod = 0.6f;  // seconds from faint to full (and as long back)
constexpr float kGlowFade = 0.3f;        // seconds to fade out

}  // namespace station
