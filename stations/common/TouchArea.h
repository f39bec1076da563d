#pragma once

namespace plat {
class Object;
}  // namespace plat

namespace station {

// Grows the touch area of `o` so that a child's finger finds it wherever the part shows: it
// covers the whole sprite (and whatever it covered before), and is no less than a tenth of
// the main camera's visible height on each side, around its centre.
void fitTouchArea(plat::Object& o);

}  // namespace station
