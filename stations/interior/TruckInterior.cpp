/*
 * Two components drive one loop here: `showPart` slides a part in, `dragPart` makes it draggable
 * when the slide ends, and the drag calls `showPart` again once the part is placed. The counter is
 * the state they share: it names the part in hand and tells when all twenty are out. The loading
 * screen opens with the first part, and `update` runs it to its end, where the ad and the spoken
 * instruction come.
 */
#include "stations/interior/TruckInterior.h"
#include "audio/VoiceGuide.h"
#include "audio/VoiceLines.h"
#include "shell/base/SceneCamera.h"
#include "shell/base/TruckInProgress.h"

#include "ads/MobAdsNetwork.h"
#include "platform/anim/Tweens.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "stations/common/Motion.h"
#include "stations/common/Names.h"
#include "stations/common/Sprites.h"
#include "stations/interior/interiror_drag.h"

PLAT_DEFINE_TYPE(TruckInterior, t.field("counter", &TruckInterior::counter)
                                    .field("loadingscene", &TruckInterior::loadingscene)
                                    .field("bar", &TruckInterior::bar)
                                    .op("showPart", &TruckInterior::showPart)
                                    .op("dragPart", &TruckInterior::dragPart)
                                    .op("next", &TruckInterior::next))

namespace {
constexpr const char* kGuides[] = {"line1", "line2", "line3"};
constexpr float kGuideFade = 0.5f;  // seconds

// Nothing is left to bring: the guide lines that point at the presentation spot stop where
// they are and fade out.
void stopGuides() {
  for (const char* name : kGuides)
    if (plat::Object* guide = plat::find(name)) {
      plat::tweens().cancelAll(guide);
      station::fadeTo(station::spriteOf(guide), station::kClear, kGuideFade);
    }
}
}  // namespace

void TruckInterior::start() {
  truck_in_progress::store("TruckInterior");
  showPart();
}

void TruckInterior::update() {
  advanceLoading([] {
    if (auto* ads = MobAdsNetwork::instance) {
      // Showing comes before loading because a load replaces the held ad with the next unit, which
      // would not be ready to show yet.
      ads->ShowInterstitial();
      ads->LoadInterstitial();
    }
    VoiceGuide::guide(voice_lines::kInterior);
  });
}

void TruckInterior::showPart() {
  scene_camera::setAspect();
  // The count goes up before the slide, so `dragPart`, run when the slide ends, finds the same
  // part. The first call takes 0 to 1 and offers part1; the call after part20 finds 20 and goes to
  // the way out.
  if (counter < kParts) {
    const int n = ++counter;
    station::slide(station::numbered("part", n), kOffer, 0.7f, 0.3f, plat::Ease::OutElastic,
                   [this] { dragPart(); });
    if (n == 1) startLoading();
  } else {
    plat::log("end");
    stopGuides();
    revealNextButton({1, 1, 1});
    VoiceGuide::guide(voice_lines::kNext);
  }
  if (auto* ads = MobAdsNetwork::instance) ads->HideBanner();
}

void TruckInterior::dragPart() {
  if (plat::Object* part = plat::find(station::numbered("part", counter))) {
    part->add<interiror_drag>();
    station::wiggle(part);
  }
  // Under the loading screen this stays silent; `update` speaks the same line when the screen has
  // gone.
  if (!loading()) VoiceGuide::guide(voice_lines::kInterior);
}

void TruckInterior::next() {
  plat::loadScene("Paint");
}
