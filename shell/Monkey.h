#pragma once
#include <random>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"
#include "shell/Verdicts.h"

namespace plat {
class World;
}  // namespace plat

// The monkey (--monkey N): N random input events through the input model, the way a very
// small child or a cat plays: taps, holds, drags, back keys and a few wild ones (far off the
// screen, several fingers at once), most aimed at the touch areas that are live now (no back
// key on the title menu, where it opens the way out of the game). With `stay` (--monkey-stay)
// it never presses a way out of its scene ("next", "home", "replay", "Play", the garage) nor
// the back key, so all of its events fall in the scene it started in. Then the finger is
// lifted and, once the station has come to rest, the monkey judges what a child sees of its
// parts (shell/Verdicts.h); the autoplay takes over from wherever the monkey left the game,
// and the scene must move on to another one (or ask for it) within kFinishSeconds of game
// time. When the station's "next" is ready, the autoplay waits until the station is at rest
// and the parts are judged again:
//   "monkey: N events in SCENE; the autoplay takes over"
//   "monkey: SCENE finished by the autoplay after the monkey"   (then the game quits, exit 0)
//   "monkey: SCENE not finished by the autoplay within S s"     (then the game quits, exit 1)
//   "monkey: after the monkey in SCENE, FAULT"                  (exit 1)
//   "monkey: after the autoplay in SCENE, FAULT"                (exit 1)
// Sits on the surviving object "Monkey"; it holds the surviving "Autoplay" (made with it)
// while it plays, so that every scene's player is there from the scene's start.
class Monkey : public plat::Component {
  PLAT_COMPONENT(Monkey)
 public:
  static constexpr double kFinishSeconds = 400;
  // Game time the station may take to come to rest before it is judged all the same.
  static constexpr double kRestSeconds = 10;
  // Frames the parts must keep still to count as at rest.
  static constexpr int kStillFrames = 12;

  long events = 0;  // how many to send
  unsigned long long seed = 1;
  bool stay = false;  // never leave the scene (--monkey-stay)

  void update() override;
  long sent() const { return sent_; }
  // 0 while running or once the station was finished after the monkey, 1 when it was not.
  int verdict() const { return verdict_; }

 private:
  enum class Phase { Playing, Handing, Resting, Checking, Done };
  // Starts the next gesture; its remaining frames are played by step().
  void startGesture();
  void step();
  plat::Vec2 livePoint();
  plat::Vec2 anyPoint(bool wild);
  // Whether a finger going down at `screen` would press a way out of the scene.
  bool leaves(plat::Vec2 screen) const;
  void finish(int verdict, const std::string& line);
  // The running scene's parts, from its player.
  std::vector<autoplay::Part> parts() const;
  // Watches the parts until they are at rest (or kRestSeconds passed); true when they are.
  bool atRest();
  // Judges the parts; false (and the game quits with exit 1) on a fault.
  bool judge(const char* when);
  void checkFinished();

  Phase phase_ = Phase::Playing;
  std::mt19937_64 rng_;
  bool seeded_ = false;
  long sent_ = 0;
  // The gesture under way: frames left, and where a drag goes per frame.
  int framesLeft_ = 0;
  bool holding_ = false;
  plat::Vec2 at_, step_;
  int touchId_ = -1;                 // a second finger down, or -1
  plat::Handle<Autoplay> autoplay_;  // the surviving "Autoplay", held while the monkey plays
  std::string scene_;
  verdicts::Homes homes_;
  std::string homesScene_;  // the scene `homes_` belong to
  std::vector<float> lastLook_;
  int stillFrames_ = 0;
  double restSince_ = -1;
  bool finalJudged_ = false;
  double handedAt_ = 0;
  std::size_t logMark_ = 0;
  int verdict_ = 0;
};

// Creates the surviving object "Monkey" in `world`; the application calls it for --monkey
// after the first scene is loaded.
plat::Object* startMonkey(plat::World& world, long events, unsigned long long seed,
                          bool stay = false);
// The monkey's verdict in `world` (0 when there is no monkey).
int monkeyVerdict(plat::World& world);
