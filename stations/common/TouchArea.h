#pragma once

#include <initializer_list>

namespace plat {
class BoxVolume;
class Object;
}  // namespace plat

namespace station {

// Grows the touch area of `o` so that a child's finger finds it wherever the part shows: it
// covers the whole sprite (and whatever it covered before), and is no less than a tenth of
// the main camera's visible height on each side, around its centre.
void fitTouchArea(plat::Object& o);

// Sets `area`, a volume on an object that is not turned, to the box around the sprites of
// `covered` as they stand now, in its object's space, and no less than a tenth of the visible
// height on each side: what a finger on any of them must find. Its depth (centre z and size z)
// is left as it is.
void coverSprites(plat::BoxVolume& area, std::initializer_list<const plat::Object*> covered);

}  // namespace station
