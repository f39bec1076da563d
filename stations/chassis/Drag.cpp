/*
 * Hands each finger event to the grip first and then raises the notification, so listeners run
 * after the grip's work.
 */
#include "stations/chassis/Drag.h"
#include "platform/core/TypeBuilder.h"

PLAT_DEFINE_TYPE(Drag, station::gripFields(t, &Drag::grip, false).requiresTouchArea())

void Drag::onFingerDown() {
  grip.grab(object());
  grip.keepHome(object());
  raiseDown();
}

void Drag::onFingerDrag() {
  grip.follow(object());
  raiseMove();
}

void Drag::onFingerUp() {
  station::DragGrip::showCursor();
  grip.goHome(object());
  raiseUp();
}
