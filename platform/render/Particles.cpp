/*
 * Exposes the effect's settings to scenes and simulates its particles. play() restarts the
 * emission clock and fires a burst; update() first ages, moves and removes the living, then emits,
 * so what it emits first moves in the next update. All births go through emit(), which enforces
 * maxParticles. Tint and size are not stored but worked out from a particle's age by colorOf() and
 * sizeOf().
 */
#include "platform/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace plat {

PLAT_DEFINE_TYPE(Particles,
                 t.field("image", &Particles::image)
                     .names("image")
                     .oneOf("shape", &Particles::shape, {"point", "circle", "box"})
                     .within("shapeSize", &Particles::shapeSize, limits::kSize)
                     .within("spread", &Particles::spread, limits::kRotation)
                     .within("direction", &Particles::direction, limits::kRotation)
                     .within("rate", &Particles::rate, limits::kRate)
                     .within("burst", &Particles::burst, limits::kCount)
                     .within("duration", &Particles::duration, limits::kSeconds)
                     .field("looping", &Particles::looping)
                     .within("lifetime", &Particles::lifetime, limits::kSeconds)
                     .within("lifetimeRandom", &Particles::lifetimeRandom, limits::kSeconds)
                     .field("speed", &Particles::speed)
                     .field("speedRandom", &Particles::speedRandom)
                     .field("gravity", &Particles::gravity)
                     .within("startSize", &Particles::startSize, limits::kSize)
                     .within("endSize", &Particles::endSize, limits::kSize)
                     .field("startColor", &Particles::startColor)
                     .field("endColor", &Particles::endColor)
                     .within("order", &Particles::order, limits::kOrder)
                     .field("playOnAwake", &Particles::playOnAwake)
                     .within("maxParticles", &Particles::maxParticles, limits::kCount)
                     .op("play", &Particles::play)
                     .op("stop", &Particles::stop))

void Particles::play() {
  if (emitting_) return;
  emitting_ = true;
  emitClock_ = 0;
  // Drops the fraction of a particle left over from an earlier play.
  emitted_ = 0;
  emit(burst);
}

void Particles::stop() {
  emitting_ = false;
}

bool Particles::isPlaying() const {
  return emitting_ || !particles_.empty();
}

void Particles::awake() {
  if (playOnAwake) play();
}

Color Particles::colorOf(const Particle& p) const {
  float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1;
  // With the default `endColor`, the tint's alpha is 0.5 at half life, so a start alpha of 0.8
  // shows as 0.4.
  Color tint = lerp(Color{1, 1, 1, 1}, endColor, t);
  return {p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
}

float Particles::sizeOf(const Particle& p) const {
  float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1;
  return startSize + (endSize - startSize) * t;
}

void Particles::emit(int count) {
  Random& random = world().random;
  const Object& o = object();
  Vec3 origin = o.position(), scale = o.lossyScale();
  float turn = o.rotation().z;
  // With 990 living and a limit of 1000, a burst of 20 yields 10; the rest are dropped, not
  // postponed. If the limit was lowered below the living count, this goes negative and the loop
  // does not run.
  count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
  for (int i = 0; i < count; ++i) {
    Vec3 offset;
    if (shape == "circle") {
      float a = random.range(0.0f, 360.0f);
      // The square root spreads particles evenly over the area: a quarter of them fall within half
      // the radius, where a plain random radius would crowd the centre.
      float r = shapeSize.x * std::sqrt(random.range(0.0f, 1.0f));
      offset = rotateZ({r, 0, 0}, a);
    } else if (shape == "box") {
      offset = {random.range(-0.5f, 0.5f) * shapeSize.x, random.range(-0.5f, 0.5f) * shapeSize.y};
    }
    // Scaled before turning, so the shape stretches along the object's own axes.
    offset = rotateZ(mul(offset, {scale.x, scale.y, 1}), turn);
    // A direction of 90 with a spread of 30 gives 75 to 105 degrees on an unturned object.
    float angle = direction + turn + random.range(-0.5f, 0.5f) * spread;
    float v = speed * (1 + random.range(-speedRandom, speedRandom));
    Particle p;
    p.position = origin + offset;
    p.velocity = rotateZ({v, 0, 0}, angle);
    // A lifetimeRandom of 1 or more could give a zero or negative life; the floor keeps it
    // positive.
    p.life = std::max(0.01f, lifetime * (1 + random.range(-lifetimeRandom, lifetimeRandom)));
    p.color = startColor;
    particles_.push_back(p);
  }
}

void Particles::update() {
  float dt = world().time.deltaTime;
  for (auto& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so this frame's gravity already affects the move.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!emitting_) return;
  float before = emitClock_;
  emitClock_ += dt;
  // Continuous emission counts only the part of the frame inside the emission time.
  float active = looping ? dt : std::max(0.0f, std::min(emitClock_, duration) - before);
  // Fractions carry over between frames: a rate of 10 at 0.016 s adds 0.16 a frame, so the seventh
  // reaches 1.12, emits one and keeps 0.12.
  emitted_ += rate * active;
  int whole = static_cast<int>(emitted_ + 1e-4f);  // 0.2 five times is 1, not 0.99999
  emitted_ -= static_cast<float>(whole);
  emit(whole);
  // Must return before the loop below, which would never end when looping with a zero duration.
  // Looping emission then goes on at `rate` without repeating the burst; otherwise it ends after
  // this update.
  if (duration <= 0) {
    emitting_ = looping;
    return;
  }
  // A long frame can cross several loop ends: with duration 1 and the clock at 2.5, two bursts
  // fire and 0.5 remains.
  while (emitClock_ >= duration) {
    if (!looping) {
      emitting_ = false;
      break;
    }
    emitClock_ -= duration;
    emit(burst);
  }
}

}  // namespace plat
