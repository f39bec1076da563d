/*
 * Converts the finger's movement into opacity of the new body. Each drag event compares the
 * machine's position with a stored sample, adds up the time spent moving, and pays it out as
 * opacity inside the zone. When the body is opaque, `complete` ends the drag and tells the
 * controller.
 */
#include "stations/paint/paintmachine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "stations/common/Controller.h"
#include "stations/common/Effects.h"
#include "stations/common/Finger.h"
#include "stations/common/Sprites.h"
#include "stations/paint/Paint.h"

using station::DragGrip;

PLAT_DEFINE_TYPE(paintmachine, t.field("screenPoint", &paintmachine::grip, &DragGrip::screenPoint)
                                   .field("offset", &paintmachine::grip, &DragGrip::offset)
                                   .field("a", &paintmachine::a)
                                   .field("cpos", &paintmachine::cpos))

namespace {
bool same(plat::Vec3 p, plat::Vec3 q) {
  return std::abs(p.x - q.x) < 1e-5f && std::abs(p.y - q.y) < 1e-5f && std::abs(p.z - q.z) < 1e-5f;
}
}  // namespace

void paintmachine::onFingerDown() {
  grip.grab(object());
  raiseDown();
}

void paintmachine::onFingerDrag() {
  const plat::Vec3 t = station::fingerWorldPoint(grip.screenPoint.z) + grip.offset;
  const int due = clock_.advance(plat::time().deltaTime);
  bool moved = false;
  // Sampling and comparing take turns. At 60 Hz the sampling frame owes 1 step and the next, if
  // the machine has moved, makes it 2, which paints 2 * 0.015 = 0.03. Motion outside the zone is
  // not saved up, as the next sample overwrites `owed_`.
  if (a == 0) {
    cpos = object().position();
    a = 1;
    owed_ = due;
  } else if (!same(cpos, object().position())) {
    a = 0;
    moved = true;
    owed_ += due;
  } else {
    owed_ = due;  // held still: nothing of the stillness is owed
  }
  object().localPosition = {std::clamp(t.x, kTrackLeft, kTrackRight), kTrackY, 0};
  if (moved && inZone(object().position())) {
    plat::Sprite* body = station::spriteOf("colortruck");
    const float alpha = body ? body->color.a : 1;
    // Finishing waits for a painting frame that finds the body already opaque. A missing body
    // counts as opaque, so the station can still be completed.
    if (alpha < 1) {
      station::setColor(body, {1, 1, 1, alpha + kStepPerSixtieth * static_cast<float>(owed_)});
    } else {
      complete();
    }
    owed_ = 0;
  }
  raiseMove();
}

void paintmachine::onFingerUp() {
  DragGrip::showCursor();
  raiseUp();
}

bool paintmachine::inZone(plat::Vec3 q) const {
  return q.x > kZoneLeft && q.y > kZoneBottom && q.x < kZoneRight && q.y < kZoneTop;
}

void paintmachine::complete() {
  // The old drag is ended before the controller is told, since `onBtnCheck` schedules a new
  // `paintmachine` for the same object.
  station::finishDrag(*this);
  station::playCheerUp();
  station::playEffect("hit1");
  object().localPosition = kRest;
  station::setColor(station::spriteOf("Arrow3"), station::kClear);
  if (Paint* p = station::controller<Paint>()) p->onBtnCheck();
}
