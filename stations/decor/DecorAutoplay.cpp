#include "stations/decor/DecorAutoplay.h"

#include "platform/core/World.h"
#include "stations/decor/Decor.h"

AUTOPLAY_SCENE("Decor", DecorAutoplay)

namespace {
// How many of each choice the demo draws from; a number with no button is drawn again.
constexpr int kWindows = 4, kStickers = 6, kTankers = 4, kRims = 4;

int draw(int count) {
  return plat::random().range(1, count + 1);
}

Decor* decor() {
  plat::Object* o = plat::find("Decor");
  return o ? o->get<Decor>() : nullptr;
}
}  // namespace

bool DecorAutoplay::press(AutoplayFinger& f, const char* op, int number) {
  plat::Object* b = autoplay::readyButtonSending(op, number);
  if (!b) return false;
  f.tap(autoplay::touchPoint(*b));
  rest(0.8f);
  return true;
}

void DecorAutoplay::play(AutoplayFinger& f) {
  Decor* d = decor();
  if (!d || (d->loadingscene && d->loadingscene->activeSelf())) return;
  switch (step_) {
    case Step::Window:
      if (press(f, "glassBtns", draw(kWindows))) step_ = Step::ToStickers;
      break;
    case Step::ToStickers:
      if (press(f, "switchGrid")) step_ = Step::Sticker;
      break;
    case Step::Sticker:
      if (press(f, "stickerBtns", draw(kStickers))) step_ = Step::ToTankers;
      break;
    case Step::ToTankers:
      if (press(f, "switchGrid")) step_ = Step::Tanker;
      break;
    case Step::Tanker:
      if (press(f, "tankerBtns", draw(kTankers))) step_ = Step::Rims;
      break;
    case Step::Rims:
      if (d->check3 && press(f, "rimBtns", draw(kRims))) step_ = Step::Next;
      break;
    case Step::Next:
      if (plat::Object* next = autoplay::readyButton("next"); next && d->checkAll) {
        if (next->localScale.x >= 0.69f) {
          f.tap(autoplay::touchPoint(*next));
          rest(1);
        }
      }
      break;
  }
}
