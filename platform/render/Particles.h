#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {

// A particle effect on its object, configured in the scene: emitter shape and spread, rate
// and bursts, lifetime, speed, gravity, size and colour over the lifetime, image. Drawn with
// the sprites by sorting order. Particles live in world space: once emitted they no longer
// follow the object. The simulation runs in the per-frame step on the game clock and draws
// from the game's random generator.
class Particles final : public Component {
  PLAT_COMPONENT(Particles)
 public:
  std::string image;            // resource path; empty draws soft round dots
  std::string shape = "point";  // "point", "circle" or "box"
  Vec2 shapeSize{0, 0};         // radius (circle) or full width and height (box), world units
  float spread = 360;           // emission cone in degrees, centred on `direction`
  float direction = 90;         // degrees, 90 = up; turned with the object
  float rate = 0;               // particles per second while emitting
  int burst = 20;               // particles emitted at once when a play (or a loop) begins
  float duration = 1;           // seconds of emission per play
  bool looping = false;         // emission restarts, with its burst, after each duration
  float lifetime = 1;           // seconds
  float lifetimeRandom = 0;     // +- fraction of lifetime
  float speed = 3;              // world units per second
  float speedRandom = 0.5f;     // +- fraction of speed
  float gravity = 0;            // world units per second squared, downwards
  float startSize = 0.3f, endSize = 0.1f;  // diameter in world units over the lifetime
  // A particle is born with the start colour of that moment, multiplied over its lifetime by
  // a tint going from white to `endColor` (the default fades it out).
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  int order = 10;  // sorting order, shared with sprites and text labels
  bool playOnAwake = false;
  int maxParticles = 1000;  // emission pauses while this many live

  // Starts emitting with a burst. While emission runs, play does nothing; once it has ended
  // (even with particles still living) a new emission begins.
  void play();
  // Emission stops; living particles finish.
  void stop();
  // True while emitting or while particles live.
  bool isPlaying() const;

  struct Particle {
    Vec3 position, velocity;
    float age = 0, life = 1;
    Color color;  // the start colour at birth
  };
  const std::vector<Particle>& living() const { return particles_; }
  // The particle's colour and diameter at its age.
  Color colorOf(const Particle& p) const;
  float sizeOf(const Particle& p) const;

  void awake() override;
  void update() override;

 private:
  void emit(int count);
  std::vector<Particle> particles_;
  float emitClock_ = 0, emitted_ = 0;
  bool emitting_ = false;
};

}  // namespace plat
