#pragma once
#include <string>

// The finished truck's looks: each choice of the paint and decoration stations is shown by a
// resource image whose path is a fixed prefix followed by the choice number in decimal, with
// no separator (choice 0, never made, asks for number 0 too). Read by the decoration station
// and the showcase, so they dress the truck alike.
namespace truck_looks {

inline constexpr char kBody[] = "6 Paint/truck";
inline constexpr char kCargoBox[] = "6 Paint/box";  // the chassis station's box, in the body colour
inline constexpr char kWindow[] = "Decoration/Glass ";
inline constexpr char kSticker[] = "Decoration/";
inline constexpr char kRims[] = "Decoration/RIMs";
inline constexpr char kTanker[] = "Decoration/Back side ";

// The image path of choice `number` under `prefix`.
std::string imagePath(const char* prefix, int number);
// Whether that image exists.
bool exists(const char* prefix, int number);
// Shows that image on the sprite of the active object `name`, fully opaque.
void dress(const std::string& name, const char* prefix, int number);

}  // namespace truck_looks
