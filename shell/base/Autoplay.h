#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {
class World;
}  // namespace plat

// Demo mode (--autoplay): the game plays itself like a child who always does the right thing.
// Each scene may have a player, registered by scene name. Once a frame the running scene's
// player reads the scene (objects by name, their positions, counters, which components they
// carry) and decides the next input, which it gives only through the finger below: pointer
// events queued on the input model, taking effect on the next frame. A player never calls an
// operation of the game.
//
// Adding a scene's player, in that station's folder:
//   class MyPlayer : public ScenePlayer { void play(AutoplayFinger& f) override; ... };
//   AUTOPLAY_SCENE("Engine", MyPlayer)
// A fresh player is made every time its scene starts; scenes without one are left alone.
// Full-screen adverts are closed by the runner itself (through "adClose") before any player
// is asked, so players never see one; so is a grown-ups' gate that a finger opened (through
// its "close": the child plays on, only a grown-up answers it).

// The autoplay's finger: the primary pointer, in world units through the main camera.
class AutoplayFinger {
 public:
  // Finger down at / moved to a world point (converted to screen pixels now).
  void down(plat::Vec3 world);
  void moveTo(plat::Vec3 world);
  void up();
  // Down now, lifted on the next frame.
  void tap(plat::Vec3 world);
  // The same where the object shows (in the world or on a canvas).
  void tapOn(const plat::Object& o);
  bool isDown() const { return down_; }
  // The world point under the finger through the current camera.
  plat::Vec3 at() const;
  // Moves the held finger towards `world` by at most `speed` units per second of frame time;
  // true once it is there.
  bool glide(plat::Vec3 world, float speed);

  // Autoplay's own bookkeeping: lifts a tap's finger; true when it did (the frame is spent).
  bool finishTap();

 private:
  plat::Vec2 screen_;
  bool down_ = false;
  bool tapping_ = false;
};

namespace autoplay {
// A part that the child places, as the monkey's verdicts see it (shell/Verdicts.h).
struct Part {
  plat::Object* object = nullptr;
  plat::Object* outline = nullptr;  // where it is placed; nullptr when it goes elsewhere
  bool offered = false;             // the station has offered it: it carries the drag or is placed
  bool dragged = false;             // it carries the station's drag component now
  bool goesHome = true;             // a release short of its goal puts it back where it was
};
}  // namespace autoplay

// One scene's way of playing.
class ScenePlayer {
 public:
  virtual ~ScenePlayer() = default;
  // Called once per frame while not resting: look at the scene, then move the finger.
  virtual void play(AutoplayFinger& finger) = 0;
  // The parts a child places in this scene, those not found left out; none by default.
  virtual std::vector<autoplay::Part> parts() const { return {}; }

  // Skips the next `seconds` of game time (a child's pause between two actions).
  void rest(float seconds);
  bool resting() const;

 private:
  double restUntil_ = 0;
};

using ScenePlayerFactory = std::function<std::unique_ptr<ScenePlayer>()>;
// Registers the player of the scene named `scene` (a later registration replaces it).
bool registerScenePlayer(const std::string& scene, ScenePlayerFactory make);

#define AUTOPLAY_SCENE(SceneName, Player)                               \
  static const bool Player##_autoplay_registered = registerScenePlayer( \
      SceneName, []() -> std::unique_ptr<ScenePlayer> { return std::make_unique<Player>(); });

// Helpers for players.
namespace autoplay {
// The active object named `name` when it is a sprite button that would take a press now:
// component enabled and idle, touch area enabled, not scaled to nothing; otherwise nullptr.
plat::Object* readyButton(const std::string& name);
// The first active object whose sprite button sends `op` when lifted, with `number` as its
// argument (any number when 0), and that is ready as above; otherwise nullptr.
plat::Object* readyButtonSending(const std::string& op, int number = 0);
// The world centre of the object's touch area (its position when it has none).
plat::Vec3 touchPoint(const plat::Object& o);
}  // namespace autoplay

// Runs the players; sits on the surviving object "Autoplay".
class Autoplay : public plat::Component {
  PLAT_COMPONENT(Autoplay)
 public:
  // While held, a new scene still gets its player, but nothing is touched (the monkey plays).
  bool held = false;

  void update() override;
  // The running scene's player, or nullptr (none, or not made yet for this scene).
  const ScenePlayer* player() const;

 private:
  std::string scene_;
  std::unique_ptr<ScenePlayer> player_;
  AutoplayFinger finger_;
  double pauseUntil_ = 0;
};

// Creates the surviving object "Autoplay" in `world`; the application calls it for
// --autoplay after the first scene is loaded.
plat::Object* startAutoplay(plat::World& world);
// The Autoplay of `world`, or nullptr.
Autoplay* autoplayOf(plat::World& world);
