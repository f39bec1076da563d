/*
 * Starts and stops particle effects by object name and plays the cheer-up voice; a missing object,
 * particle component or sound manager makes the call do nothing.
 */
#include "stations/common/Effects.h"

#include "audio/SoundManager.h"
#include "platform/core/World.h"
#include "platform/render/Particles.h"

namespace station {

namespace {
plat::Particles* particlesOf(const std::string& name) {
  plat::Object* o = plat::find(name);
  return o ? o->get<plat::Particles>() : nullptr;
}
}  // namespace

void playCheerUp() {
  if (SoundManager::instance) SoundManager::instance->PlayCheerUp();
}

void playEffect(const std::string& name) {
  if (auto* p = particlesOf(name)) p->play();
}

// May be called every frame, since a running effect gets no second play.
void playEffectIfIdle(const std::string& name) {
  if (auto* p = particlesOf(name))
    if (!p->isPlaying()) p->play();
}

void stopEffect(const std::string& name) {
  if (auto* p = particlesOf(name))
    if (p->isPlaying()) p->stop();
}

}  // namespace station
