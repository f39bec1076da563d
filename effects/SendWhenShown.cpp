/*
 * Checks the object's scale every frame until one message has gone out.
 */
#include "effects/SendWhenShown.h"

#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"

PLAT_DEFINE_TYPE(SendWhenShown, t.field("target", &SendWhenShown::target)
                                    .field("message", &SendWhenShown::message)
                                    .field("sent", &SendWhenShown::sent))

void SendWhenShown::update() {
  if (sent || !target) return;
  const plat::Vec3 s = object().localScale;
  // A negative (mirrored) scale counts as shown, and z is ignored.
  if (s.x == 0 || s.y == 0) return;
  // Set before sending, so the receiver already finds it true.
  sent = true;
  target->sendMessage(message);
}
