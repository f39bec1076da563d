/*
 * Tells the shared drag player what can be dragged in this station, where it goes and when the
 * dragging is over. It keeps no state of its own: the answers come from the static counters of
 * `Engine` and from which object carries `engine_drag`.
 */
#include "stations/engine/EngineAutoplay.h"

#include <string>

#include "platform/core/World.h"
#include "stations/common/Names.h"
#include "stations/engine/Engine.h"
#include "stations/engine/engine_drag.h"

AUTOPLAY_SCENE("Engine", EngineAutoplay)

namespace {
constexpr int kGridParts = 12;  // parts on each grid
}  // namespace

// A counter of 0 or 13 names a part outside 1 to 12, so the search moves on to the next candidate.
// The drag check skips parts that are already placed.
plat::Object* EngineAutoplay::offered() const {
  for (const std::string& name :
       {station::numbered("engpart", Engine::engPartsCounter),
        station::numbered("part", Engine::partCounter), std::string("bottle")})
    if (plat::Object* o = plat::find(name); o && carriesDrag(*o)) return o;
  return nullptr;
}

bool EngineAutoplay::carriesDrag(const plat::Object& o) const {
  return o.get<engine_drag>() != nullptr;
}

// The bottle goes to the middle of its drop zone.
plat::Vec3 EngineAutoplay::goalOf(const plat::Object& o) const {
  // The middle is x (0.23 + 2.82) / 2 = 1.525 and y (-2.28 + 0.13) / 2 = -1.075, well inside the
  // strict bounds that the drag tests.
  if (o.name != "bottle") return DragPlayer::goalOf(o);
  return {(engine_drag::kZoneLeft + engine_drag::kZoneRight) / 2,
          (engine_drag::kZoneBottom + engine_drag::kZoneTop) / 2, 0};
}

// The counter reaches 13 as the twelfth grid-1 part is placed, so this is already true while the
// bottle comes in.
bool EngineAutoplay::done() const {
  return Engine::partCounter >= 13;
}

std::vector<autoplay::Part> EngineAutoplay::parts() const {
  std::vector<autoplay::Part> out;
  // Grid 2 and the panel with its outlines leave once its twelve parts are placed.
  if (Engine::engPartsCounter <= kGridParts)
    numberedParts(out, "engpart", kGridParts, Engine::engPartsCounter);
  numberedParts(out, "part", kGridParts, Engine::partCounter);
  // Listed only between `dragBottle` attaching the drag and the placement removing it.
  if (plat::Object* bottle = plat::find("bottle"); bottle && carriesDrag(*bottle))
    out.push_back({bottle, nullptr, true, true});
  return out;
}
