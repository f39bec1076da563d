#include "stations/decor/DecorAutoplay.h"

#include "platform/anim/Tweens.h"
#include "platform/core/World.h"
#include "stations/common/Controller.h"
#include "stations/decor/Decor.h"

AUTOPLAY_SCENE("Decor", DecorAutoplay)

namespace {
// How many of each choice the demo draws from; when the number drawn has no ready button,
// the first ready one is taken.
constexpr int kWindows = 4, kStickers = 6, kTankers = 4, kRims = 4;
}  // namespace

bool DecorAutoplay::press(AutoplayFinger& f, const char* op, int number) {
  plat::Object* b = autoplay::readyButtonSending(op, number);
  if (!b) return false;
  f.tap(autoplay::touchPoint(*b));
  rest(0.8f);
  return true;
}

bool DecorAutoplay::pick(AutoplayFinger& f, const char* op, int count) {
  if (!autoplay::readyButtonSending(op)) return false;  // not on the page that shows
  return press(f, op, plat::random().range(1, count + 1)) || press(f, op);
}

bool DecorAutoplay::tankerOnTheWay() {
  plat::Object* rail = plat::find("rail");
  return rail && plat::tweens().countOn(rail) > 0;
}

void DecorAutoplay::play(AutoplayFinger& f) {
  auto* d = station::controller<Decor>();
  if (!d || (d->loadingscene && d->loadingscene->activeSelf())) return;
  const bool tankerWanted = !d->check3 && !tankerOnTheWay();
  // What the page that shows offers and is still missing.
  if (!window_ && pick(f, "glassBtns", kWindows)) {
    window_ = true;
    return;
  }
  if ((!d->check1 && pick(f, "stickerBtns", kStickers)) ||
      (tankerWanted && pick(f, "tankerBtns", kTankers)) ||
      (d->check3 && !d->check2 && pick(f, "rimBtns", kRims)))
    return;
  // Something missing on another page: turn the page.
  if (!window_ || !d->check1 || tankerWanted || !d->check4) {
    press(f, "switchGrid");
    return;
  }
  if (d->checkAll) press(f, "next");
}
