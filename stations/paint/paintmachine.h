#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"
#include "stations/common/DragGrip.h"
#include "stations/common/DragNotifications.h"
#include "stations/common/FrameSteps.h"

// The spray machine's drag, on the paint station's "color". The finger slides the machine
// along its track under the truck (local x 1.58 to 3.77 at local y -2.29; the finger's height
// is ignored). While it moves inside the painting zone the new body "colortruck" fades in: it
// paints on every second drag frame of motion, and never while held still. Once the body is
// fully opaque the machine removes itself with its touch area, cheers, parks at its rest
// place and calls the controller's `onBtnCheck`.
//
// The fade is measured in game time, 0.015 of opacity per 1/60 s of motion, so it runs as
// fast on any screen: at 60 Hz that is 0.03 on each painting frame.
class paintmachine : public plat::Component, public DragNotifications {
  PLAT_COMPONENT(paintmachine)
 public:
  station::DragGrip grip;  // only the grab offset and the depth are used
  int a = 0;               // 1 while a position sample is held in cpos
  plat::Vec3 cpos;         // the machine's world position when it was sampled

  static constexpr float kTrackLeft = 1.58f, kTrackRight = 3.77f, kTrackY = -2.29f;
  static constexpr float kZoneLeft = -0.5f, kZoneRight = 3.48f;
  static constexpr float kZoneBottom = -3.15f, kZoneTop = 0.13f;
  static constexpr float kStepPerSixtieth = 0.015f;
  static constexpr plat::Vec3 kRest{2.76f, -2.29f, 0};

  void onFingerDown() override;
  void onFingerDrag() override;
  void onFingerUp() override;

 private:
  bool inZone(plat::Vec3 q) const;
  void complete();

  station::FrameSteps clock_;
  int owed_ = 0;  // 1/60 s steps of motion not yet painted
};
