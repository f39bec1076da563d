#include "stations/chassis/Drag.h"

PLAT_DEFINE_TYPE(Drag, t.field("screenPoint", &Drag::grip, &station::DragGrip::screenPoint)
                           .field("offset", &Drag::grip, &station::DragGrip::offset)
                           .field("pos", &Drag::grip, &station::DragGrip::pos)
                           .requiresTouchArea())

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
