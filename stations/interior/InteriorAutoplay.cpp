/*
 * Finds the work left in the interior by scanning the parts for an attached drag and asking the
 * controller how many it has offered.
 */
#include "stations/interior/InteriorAutoplay.h"

#include "platform/core/World.h"
#include "stations/common/Controller.h"
#include "stations/common/Names.h"
#include "stations/interior/TruckInterior.h"
#include "stations/interior/interiror_drag.h"

AUTOPLAY_SCENE("TruckInterior", InteriorAutoplay)

plat::Object* InteriorAutoplay::offered() const {
  // The lowest-numbered part that can be dragged wins, so the order stays fixed if several are on
  // offer.
  for (int n = 1; n <= TruckInterior::kParts; ++n)
    if (plat::Object* o = plat::find(station::numbered("part", n)); o && carriesDrag(*o)) return o;
  return nullptr;
}

bool InteriorAutoplay::carriesDrag(const plat::Object& o) const {
  return o.get<interiror_drag>() != nullptr;
}

bool InteriorAutoplay::done() const {
  auto* ti = station::controller<TruckInterior>();
  // A moment without a draggable part is not enough: all parts must have been offered too.
  return ti && ti->allOffered() && !offered();
}

std::vector<autoplay::Part> InteriorAutoplay::parts() const {
  std::vector<autoplay::Part> out;
  auto* ti = station::controller<TruckInterior>();
  numberedParts(out, "part", TruckInterior::kParts, ti ? ti->offeredCount() : 0);
  return out;
}
