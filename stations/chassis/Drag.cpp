#include "stations/chassis/Drag.h"

#include "platform/input/Input.h"
#include "stations/chassis/ChassisScene.h"

PLAT_DEFINE_TYPE(Drag, t.field("screenPoint", &Drag::screenPoint)
                           .field("offset", &Drag::offset)
                           .field("pos", &Drag::pos)
                           .requiresTouchArea())

void Drag::onFingerDown() {
  offset = object().position() - chassis::fingerWorldPoint(screenPoint.z);
  pos = object().position();
  raiseDown();
}

void Drag::onFingerDrag() {
  plat::Vec3 p = chassis::fingerWorldPoint(screenPoint.z) + offset;
  object().setPosition({p.x, p.y, 0});
  raiseMove();
}

void Drag::onFingerUp() {
  plat::input().cursorVisible = true;
  object().setPosition(pos);
  raiseUp();
}
