#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

namespace plat {

// A particle effect on its object, configured in the scene: emitter shape and spread, rate
// and bursts, lifetime, speed, gravity, size and colour over the lifetime, image. Drawn with
// the sprites by sorting order.
class Particles : public Component {
  PLAT_COMPONENT(Particles)
 public:
  std::string image;            // resource path; empty draws soft round dots
  std::string shape = "point";  // "point", "circle" or "box"
  Vec2 shapeSize{0, 0};         // radius (circle) or extent (box) in world units
  float spread = 360;           // emission cone in degrees, centred on `direction`
  float direction = 90;         // degrees, 90 = up
  float rate = 0;               // particles per second while playing
  int burst = 20;               // particles emitted at once on play
  float duration = 1;           // seconds of emission per play
  bool looping = false;
  float lifetime = 1;
  float speed = 3;
  float speedRandom = 0.5f;  // +- fraction of speed
  float gravity = 0;         // world units per second squared, downwards
  float startSize = 0.3f, endSize = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  int order = 10;
  bool playOnAwake = false;

  void play();
  // Emission stops; living particles finish.
  void stop();
  bool isPlaying() const;

  struct Particle {
    Vec3 position, velocity;
    float age = 0, life = 1;
  };
  const std::vector<Particle>& living() const { return particles_; }

  void awake() override;
  void update() override;

 private:
  std::vector<Particle> particles_;
  float emitClock_ = 0, emitted_ = 0;
  bool emitting_ = false;
};

}  // namespace plat
