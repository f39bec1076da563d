#pragma once
#include <cstddef>

namespace plat {

// The ranges the game's data may use, in one place. A scene, template, script or stored
// preference with a value outside its range is refused with an error naming the value
// (scenes and scripts) or has that value dropped (preferences); nothing is clamped silently.
struct Range {
  double lo, hi;
  bool holds(double v) const { return v >= lo && v <= hi; }  // false for NaN
};

namespace limits {
// Scene objects and component fields.
inline constexpr Range kPosition{-10000, 10000};  // world units or reference pixels, per axis
inline constexpr Range kRotation{-3600, 3600};    // degrees, per axis
inline constexpr Range kScale{-100, 100};         // per axis
inline constexpr Range kSize{0, 10000};           // sizes: world units or reference pixels
inline constexpr Range kViewSize{0.01,
                                 10000};  // a camera's half height and aspect, a canvas's reference
inline constexpr Range kOrder{-32768, 32767};  // sorting orders of sprites, texts, canvases
inline constexpr Range kCount{0, 10000};       // counts: particles, bursts
inline constexpr Range kRate{0, 10000};        // per second: particles emitted
inline constexpr Range kSeconds{0, 3600};      // durations and lifetimes in game data
inline constexpr Range kVolume{0, 1};          // sound volume
inline constexpr Range kUnit{0, 1};            // colour channels, pivots
// Any other number: a float field takes what a float can hold (no infinity, no NaN), an int
// field what 32 bits hold.
inline constexpr int kChildDepth = 64;                // levels of "children" below a root object
inline constexpr int kJsonDepth = 256;                // nesting of lists and objects in a data file
inline constexpr std::size_t kFileBytes = 64u << 20;  // the largest data file read

// Input scripts.
inline constexpr Range kScriptSeconds{0, 3600};        // wait, drag
inline constexpr Range kScriptFrames{0, 10000000};     // frames
inline constexpr Range kScriptPoint{-100000, 100000};  // world units or offsets, per axis

// Drawing: the largest raster of one picture, per side, in pixels; a sprite larger on screen
// is drawn from a raster of this size, stretched.
inline constexpr int kRasterSide = 2048;
}  // namespace limits

}  // namespace plat
