/*
 * Runs the scene players and gives them their finger. Each update first follows a scene change,
 * then lifts a pending tap, then closes an advert or a gate, and only then lets the player act, so
 * a player gets its turn only when nothing else needs the frame. The finger stores a screen
 * position and turns it back into world units on demand. Players come from a registry of factories
 * filled by scene name.
 */
#include "shell/base/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/anim/Tweens.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxVolume.h"
#include "platform/view/Camera.h"
#include "platform/view/ScreenPoint.h"
#include "shell/base/GrownUpsGate.h"
#include "shell/base/SpriteButton.h"

PLAT_DEFINE_TYPE(Autoplay, (void)t)

namespace {

// Made on first use, because AUTOPLAY_SCENE registers from static initialisers in other files,
// whose order is not fixed.
std::map<std::string, ScenePlayerFactory>& players() {
  static std::map<std::string, ScenePlayerFactory> all;
  return all;
}

plat::Vec2 toScreen(plat::Vec3 world) {
  plat::Camera* cam = plat::Camera::main();
  return cam ? cam->worldToScreen(world) : plat::Vec2{world.x, world.y};
}

}  // namespace

bool registerScenePlayer(const std::string& scene, ScenePlayerFactory make) {
  players()[scene] = std::move(make);
  // The value only gives the macro's static constant something to be initialised with.
  return true;
}

// --- finger ---

void AutoplayFinger::down(plat::Vec3 world) {
  screen_ = toScreen(world);
  plat::input().pointerMove(screen_);
  plat::input().pointerDown(screen_);
  down_ = true;
}

void AutoplayFinger::moveTo(plat::Vec3 world) {
  screen_ = toScreen(world);
  plat::input().pointerMove(screen_);
}

void AutoplayFinger::up() {
  plat::input().pointerUp();
  down_ = false;
  // Cleared here too, so a tap lifted early is not lifted a second time by finishTap.
  tapping_ = false;
}

void AutoplayFinger::tap(plat::Vec3 world) {
  down(world);
  tapping_ = true;
}

void AutoplayFinger::tapOn(const plat::Object& o) {
  plat::Vec2 p;
  // An object without a screen point gets no press, and the finger's state stays as it was.
  if (!plat::screenPointOf(o, {}, p)) return;
  screen_ = p;
  plat::input().pointerMove(screen_);
  plat::input().pointerDown(screen_);
  down_ = tapping_ = true;
}

bool AutoplayFinger::finishTap() {
  if (!tapping_) return false;
  up();
  return true;
}

plat::Vec3 AutoplayFinger::at() const {
  plat::Camera* cam = plat::Camera::main();
  // Worked out anew on each call, so a moving camera changes the answer even while the finger
  // rests.
  plat::Vec3 w = cam ? cam->screenToWorld(screen_, 0) : plat::Vec3{screen_.x, screen_.y, 0};
  return {w.x, w.y, 0};
}

bool AutoplayFinger::glide(plat::Vec3 world, float speed) {
  plat::Vec3 from = at();
  plat::Vec3 d{world.x - from.x, world.y - from.y, 0};
  float len = d.length();
  float stepLen = speed * plat::time().deltaTime;
  // At 6 units per second and 1/60 s a step is 0.1: from 0.35 away, three calls move 0.1 each and
  // the fourth lands and returns true.
  if (len <= stepLen || len < 1e-4f) {
    moveTo({world.x, world.y, 0});
    return true;
  }
  moveTo(from + d * (stepLen / len));
  return false;
}

// --- players ---

void ScenePlayer::rest(float seconds) {
  restUntil_ = plat::time().time + seconds;
}

bool ScenePlayer::resting() const {
  return plat::time().time < restUntil_;
}

// --- helpers ---

namespace autoplay {

namespace {
bool ready(const plat::Object& o) {
  auto* button = o.get<SpriteButton>();
  auto* area = o.get<plat::BoxVolume>();
  if (!button || !button->enabled() || button->isHandlingPress()) return false;
  if (!area || !area->enabled()) return false;
  plat::Vec3 s = o.lossyScale();
  // Absolute values let a mirrored button count; a scale of (-1, 0.4) fails on y alone.
  return std::min(std::abs(s.x), std::abs(s.y)) >= 0.5f;
}
}  // namespace

plat::Object* readyButton(const std::string& name) {
  plat::Object* o = plat::find(name);
  return o && ready(*o) ? o : nullptr;
}

plat::Object* readyButtonSending(const std::string& op, int number) {
  for (auto& o : plat::World::current().objects()) {
    auto* button = o->get<SpriteButton>();
    if (!button || button->TouchUp != op || (number != 0 && button->ObjectNumber != number))
      continue;
    if (o->activeInHierarchy() && ready(*o)) return o.get();
  }
  return nullptr;
}

plat::Vec3 touchPoint(const plat::Object& o) {
  auto* area = o.get<plat::BoxVolume>();
  // The area's centre is local to the object, so it goes through the object's transform.
  plat::Vec3 p = area ? o.transformPoint(area->center) : o.position();
  return {p.x, p.y, 0};
}

}  // namespace autoplay

// --- the runner ---

void Autoplay::update() {
  const std::string& scene = world().sceneName();
  if (scene != scene_) {
    scene_ = scene;
    // A drag left over from the last scene ends here, so the new player starts with the finger up.
    if (finger_.isDown()) finger_.up();
    auto it = players().find(scene);
    player_ = it == players().end() ? nullptr : it->second();
    plat::log("autoplay: " + scene + (player_ ? "" : " has no player"));
  }
  // Tested after the scene switch, so a held autoplay still has the right player when it is let
  // go.
  if (held) return;
  // The lift comes before the pause test, or a tap on a close button would stay down for the whole
  // half second.
  if (finger_.finishTap() || plat::time().time < pauseUntil_) return;
  // A full-screen advert covers the game: a grown-up closes it before the child plays on.
  if (plat::Object* close = plat::find("adClose")) {
    // A held finger is lifted in one frame and the tap follows in a later one.
    if (finger_.isDown()) {
      finger_.up();
      return;
    }
    finger_.tap(autoplay::touchPoint(*close));
    pauseUntil_ = plat::time().time + 0.5;
    return;
  }
  // A grown-ups' gate a finger opened: the child closes it and plays on.
  if (GrownUpsGate* gate = GrownUpsGate::showing()) {
    if (finger_.isDown()) {
      finger_.up();
      return;
    }
    if (plat::Object* close = gate->object().findChild("close")) finger_.tapOn(*close);
    pauseUntil_ = plat::time().time + 0.5;
    return;
  }
  if (!player_ || player_->resting()) return;
  player_->play(finger_);
}

const ScenePlayer* Autoplay::player() const {
  // Between a scene change and the next update, player_ still belongs to the old scene, so it is
  // not handed out.
  return scene_ == world().sceneName() ? player_.get() : nullptr;
}

plat::Object* startAutoplay(plat::World& world) {
  plat::Object* o = world.create("Autoplay");
  o->keepAcrossScenes();
  o->add<Autoplay>();
  return o;
}

Autoplay* autoplayOf(plat::World& world) {
  plat::Object* o = world.find("Autoplay");
  return o ? o->get<Autoplay>() : nullptr;
}
