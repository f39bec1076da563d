#pragma once

namespace plat {
class Object;
}  // namespace plat

namespace station {

// The gentle answer to a try that did not work (a drop beside the outline, a part let go
// short of its place): a soft sound and a small shake of `o` that ends where it began. Its
// wiggle (and any other move, turn or scale) holds still during the shake and goes on after
// it. It changes nothing else; a shake already running is not doubled.
void gentleMiss(plat::Object* o);

}  // namespace station
