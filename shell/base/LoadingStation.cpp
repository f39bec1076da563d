#include "shell/base/LoadingStation.h"

#include "platform/anim/Tweens.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Particles.h"
#include "platform/render/Sprite.h"

void LoadingStation::startLoading() {
  if (loadingscene) loadingscene->setActive(true);
  // The progress grows the object named "bar" (found once the cover shows): that one starts
  // from zero too, whatever width the scene gave it and whether or not `bar` names it.
  for (plat::Object* b : {bar.get(), plat::find("bar")})
    if (auto* s = b ? b->get<plat::Sprite>() : nullptr) s->size = {0, kBarHeight};
  ok = true;
}

void LoadingStation::advanceLoading(const std::function<void()>& endActions) {
  if (!ok) return;
  plat::Object* b = plat::find("bar");
  auto* s = b ? b->get<plat::Sprite>() : nullptr;
  if (s && s->size.x < kBarFull) {
    s->size = {s->size.x + kBarSpeed * plat::time().deltaTime, kBarHeight};
    return;
  }
  ok = false;  // before the end actions, so they run once whatever they do
  endActions();
  if (loadingscene) loadingscene->setActive(false);
}

void revealNextButton(plat::Vec3 scale) {
  if (plat::Object* next = plat::find("next"))
    plat::tweens().scale(next, scale, 0.7f).ease(plat::Ease::OutElastic);
  if (plat::Object* stars = plat::find("stars")) {
    if (auto* p = stars->get<plat::Particles>()) p->play();
    if (auto* a = stars->get<plat::AudioSource>()) a->play();
  }
}
