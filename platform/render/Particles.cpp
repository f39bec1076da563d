#include "platform/render/Particles.h"

namespace plat {

PLAT_DEFINE_TYPE(Particles, t.field("image", &Particles::image)
                                .field("burst", &Particles::burst)
                                .field("playOnAwake", &Particles::playOnAwake))

// Placeholder bodies until the particle layer lands.
void Particles::play() {
  emitting_ = true;
}
void Particles::stop() {
  emitting_ = false;
}
bool Particles::isPlaying() const {
  return emitting_;
}
void Particles::awake() {}
void Particles::update() {}

}  // namespace plat
