#pragma once
#include <random>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {
class World;
}  // namespace plat

// The monkey (--monkey N): N random input events through the input model, the way a very
// small child or a cat plays: taps, holds, drags, back keys and a few wild ones (far off the
// screen, several fingers at once), most aimed at the touch areas that are live now (no back
// key on the title menu, where it opens the way out of the game). Then the
// finger is lifted and the autoplay takes over from wherever the monkey left the game; the
// scene must move on to another one (or ask for it) within kFinishSeconds of game time:
//   "monkey: N events in SCENE; the autoplay takes over"
//   "monkey: SCENE finished by the autoplay after the monkey"   (then the game quits, exit 0)
//   "monkey: SCENE not finished by the autoplay within S s"     (then the game quits, exit 1)
// Sits on the surviving object "Monkey".
class Monkey : public plat::Component {
  PLAT_COMPONENT(Monkey)
 public:
  static constexpr double kFinishSeconds = 400;

  long events = 0;  // how many to send
  unsigned long long seed = 1;

  void update() override;
  long sent() const { return sent_; }
  // 0 while running or once the station was finished after the monkey, 1 when it was not.
  int verdict() const { return verdict_; }

 private:
  enum class Phase { Playing, Handing, Checking, Done };
  // Starts the next gesture; its remaining frames are played by step().
  void startGesture();
  void step();
  plat::Vec2 livePoint();
  plat::Vec2 anyPoint(bool wild);
  void finish(int verdict, const std::string& line);

  Phase phase_ = Phase::Playing;
  std::mt19937_64 rng_;
  bool seeded_ = false;
  long sent_ = 0;
  // The gesture under way: frames left, and where a drag goes per frame.
  int framesLeft_ = 0;
  bool holding_ = false;
  plat::Vec2 at_, step_;
  int touchId_ = -1;  // a second finger down, or -1
  std::string scene_;
  double handedAt_ = 0;
  std::size_t logMark_ = 0;
  int verdict_ = 0;
};

// Creates the surviving object "Monkey" in `world`; the application calls it for --monkey
// after the first scene is loaded.
plat::Object* startMonkey(plat::World& world, long events, unsigned long long seed);
// The monkey's verdict in `world` (0 when there is no monkey).
int monkeyVerdict(plat::World& world);
