#include "stations/chassis/Drag.h"

#include "platform/input/Input.h"
#include "stations/chassis/ChassisScene.h"

PLAT_DEFINE_TYPE(Drag, t.field("screenPoint", &Drag::screenPoint)
                           .field("offset", &Drag::offset)
                           .field("pos", &Drag::pos)
                           .requiresTouchArea())

void Drag::onFingerDown() {
  offset = chassis::grabOffset(object(), screenPoint.z);
  pos = object().position();
  raiseDown();
}

void Drag::onFingerDrag() {
  chassis::followFinger(object(), offset, screenPoint.z);
  raiseMove();
}

void Drag::onFingerUp() {
  plat::input().cursorVisible = true;
  object().setPosition(pos);
  raiseUp();
}
