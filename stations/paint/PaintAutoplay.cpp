/*
 * Plays one step per call, choosing it from what the scene allows at that moment instead of
 * following a script. Sweeping comes first whenever the machine can be dragged; otherwise a finger
 * still down is lifted, and only then is a button tapped.
 */
#include "stations/paint/PaintAutoplay.h"

#include "platform/core/World.h"
#include "platform/physics/BoxVolume.h"
#include "stations/common/Names.h"
#include "stations/paint/Paint.h"
#include "stations/paint/paintmachine.h"

AUTOPLAY_SCENE("Paint", PaintAutoplay)

namespace {
constexpr float kSweepSpeed = 3;  // world units per second
}  // namespace

void PaintAutoplay::play(AutoplayFinger& f) {
  if (sweep(f)) return;
  if (f.isDown()) {
    f.up();
    rest(0.5f);
    return;
  }
  if (colour_ == 0) colour_ = plat::random().range(1, Paint::kColours + 1);
  // The order is the priority. After painting, "on" is enabled again, so "next" has to be tried
  // first or the player would start another round.
  for (const std::string& name :
       {std::string("next"), std::string("on"), station::numbered("colorbtn", colour_)}) {
    plat::Object* b = autoplay::readyButton(name);
    // A "next" button below 0.99 of its size is still springing up and is left alone.
    if (!b || (name == "next" && b->localScale.x < 0.99f)) continue;
    if (name == "next" && plat::find("color") && plat::find("color")->get<paintmachine>() &&
        plat::find("color")->get<plat::BoxVolume>()->enabled())
      continue;  // a colour is being painted: finish it first
    f.tap(autoplay::touchPoint(*b));
    rest(1);
    return;
  }
}

// While the machine may be dragged, the finger holds it and slides it along the track.
bool PaintAutoplay::sweep(AutoplayFinger& f) {
  plat::Object* machine = plat::find("color");
  auto* area = machine ? machine->get<plat::BoxVolume>() : nullptr;
  if (!machine || !machine->get<paintmachine>() || !area || !area->enabled()) return false;
  if (!f.isDown()) {
    f.down(autoplay::touchPoint(*machine));
    return true;
  }
  // The right turn is at 3.48 - 0.4 = 3.08, inside the painting zone, though the track runs on to
  // 3.77 where nothing is painted.
  const float x = direction_ > 0 ? paintmachine::kZoneRight - 0.4f : paintmachine::kTrackLeft;
  // Keeps the finger's distance from the machine's centre, so the machine itself, not the
  // fingertip, arrives at x.
  const plat::Vec3 grip = f.at() - machine->position();
  if (f.glide(plat::Vec3{x, machine->position().y, 0} + grip, kSweepSpeed))
    direction_ = -direction_;
  return true;
}

std::vector<autoplay::Part> PaintAutoplay::parts() const {
  plat::Object* machine = plat::find("color");
  if (!machine || !machine->get<paintmachine>()) return {};
  return {{machine, nullptr, true, true, false}};
}
