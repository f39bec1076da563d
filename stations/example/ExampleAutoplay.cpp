/*
 * Answers the shared drag player's questions for a station with a single part, reading its
 * progress from whether part1 carries the drag.
 */
#include "stations/example/ExampleAutoplay.h"

#include "platform/core/World.h"
#include "stations/example/example_drag.h"

AUTOPLAY_SCENE("ExampleStation", ExampleAutoplay)

plat::Object* ExampleAutoplay::offered() const {
  plat::Object* o = plat::find("part1");
  return o && carriesDrag(*o) ? o : nullptr;
}

bool ExampleAutoplay::carriesDrag(const plat::Object& o) const {
  return o.get<example_drag>() != nullptr;
}

bool ExampleAutoplay::done() const {
  // Requiring part1 to exist keeps a scene without it from counting as finished.
  return plat::find("part1") && !offered();
}

std::vector<autoplay::Part> ExampleAutoplay::parts() const {
  std::vector<autoplay::Part> out;
  numberedParts(out, "part", 1, 1);
  return out;
}
