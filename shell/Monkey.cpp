#include "shell/Monkey.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxVolume.h"
#include "platform/physics/Volumes.h"
#include "platform/view/Camera.h"
#include "platform/view/Screen.h"
#include "platform/view/ScreenPoint.h"
#include "shell/base/Autoplay.h"
#include "shell/base/SpriteButton.h"

PLAT_DEFINE_TYPE(Monkey, (void)t)

namespace {
constexpr float kWildReach = 100000;  // pixels: how far off the screen a wild finger lands
constexpr float kJitter = 40;         // pixels around a touch area's centre
constexpr const char* kTitleScene = "Main";
// The operations of the buttons that load another scene: what --monkey-stay never presses.
constexpr const char* kWaysOut[] = {"next", "home", "replay", "Play", "openGarage"};
// Tries at a point that presses no way out before a gesture is played without its press.
constexpr int kStayTries = 8;
// The scale a button that grows in is judged at (its press grows it a little beyond 1).
constexpr float kFullScale = 1.25f;

bool wayOut(const std::string& op) {
  return std::find(std::begin(kWaysOut), std::end(kWaysOut), op) != std::end(kWaysOut);
}
}  // namespace

bool Monkey::leaves(plat::Vec2 screen) const {
  if (!stay) return false;
  for (auto& e : world().service<plat::Volumes>().all()) {
    auto* b = e.object->get<SpriteButton>();
    if (!b || !wayOut(b->TouchUp) || !b->viewCamera) continue;
    // The button's box at least at its full size: one that grows in (from nothing) would
    // take a press that lands while it grows.
    plat::Vec3 at = b->viewCamera->screenToWorld(screen, 0);
    plat::Vec3 c = e.object->transformPoint(e.volume->center), s = e.object->lossyScale();
    float hx = e.volume->size.x * std::max(std::abs(s.x), kFullScale) / 2;
    float hy = e.volume->size.y * std::max(std::abs(s.y), kFullScale) / 2;
    if (std::abs(at.x - c.x) <= hx && std::abs(at.y - c.y) <= hy) return true;
  }
  return false;
}

plat::Vec2 Monkey::anyPoint(bool wild) {
  auto& s = plat::screen();
  if (wild) {
    std::uniform_real_distribution<float> far(-kWildReach, kWildReach);
    return {far(rng_), far(rng_)};
  }
  std::uniform_real_distribution<float> x(0, static_cast<float>(s.width));
  std::uniform_real_distribution<float> y(0, static_cast<float>(s.height));
  return {x(rng_), y(rng_)};
}

// A point on a touch area that is live now (its object active, the volume enabled, its
// centre on the screen: a finger cannot reach what is parked off it), a little off its
// centre; anywhere on the screen when there is none.
plat::Vec2 Monkey::livePoint() {
  auto& s = plat::screen();
  std::vector<plat::Vec2> live;
  for (auto& e : world().service<plat::Volumes>().all()) {
    plat::Vec2 p;
    if (e.volume->enabled() && e.object->activeInHierarchy() &&
        plat::screenPointOf(*e.object, {}, p) && p.x >= 0 && p.y >= 0 &&
        p.x < static_cast<float>(s.width) && p.y < static_cast<float>(s.height))
      live.push_back(p);
  }
  if (live.empty()) return anyPoint(false);
  plat::Vec2 p = live[std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(rng_)];
  std::uniform_real_distribution<float> jitter(-kJitter, kJitter);
  return {std::clamp(p.x + jitter(rng_), 0.0f, static_cast<float>(s.width - 1)),
          std::clamp(p.y + jitter(rng_), 0.0f, static_cast<float>(s.height - 1))};
}

void Monkey::startGesture() {
  auto& in = plat::input();
  auto chance = [&](int percent) { return std::uniform_int_distribution(0, 99)(rng_) < percent; };
  auto frames = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(rng_); };
  // Where a finger goes down: drawn again while it would press a way out of the scene; false
  // when every try would (the gesture then moves the pointer without pressing).
  auto pressAt = [&](plat::Vec2 p, auto draw) {
    for (int i = 0; i < kStayTries && leaves(p); ++i) p = draw();
    at_ = p;
    return !leaves(p);
  };
  auto press = [&] {
    in.pointerMove(at_);
    if (holding_) in.pointerDown(at_);
  };
  ++sent_;
  // Per ten thousand: taps 3500, holds 2000, drags 3000, wild ones 1497, back keys 3 (each
  // leaves a station for the title menu, so they are rare: one run in seven of 2,000 events).
  int kind = frames(0, 9999);
  auto live = [&] { return livePoint(); };
  auto anywhere = [&] { return anyPoint(false); };
  if (kind < 3500) {  // a tap
    holding_ = pressAt(livePoint(), live);
    step_ = {};
    press();
    framesLeft_ = 1;
  } else if (kind < 5500) {  // a hold
    holding_ = pressAt(livePoint(), live);
    step_ = {};
    press();
    framesLeft_ = frames(5, 90);
  } else if (kind < 8500) {  // a drag, to another live spot or anywhere
    holding_ = pressAt(livePoint(), live);
    plat::Vec2 to = chance(60) ? livePoint() : anyPoint(false);
    framesLeft_ = frames(5, 60);
    step_ = {(to.x - at_.x) / static_cast<float>(framesLeft_),
             (to.y - at_.y) / static_cast<float>(framesLeft_)};
    press();
  } else if (kind < 8503) {  // the back key, but not on the title menu: there it asks to quit
    if (world().sceneName() != kTitleScene && !stay) in.backKey();
    framesLeft_ = frames(0, 30);
  } else {  // wild: far off the screen, a lift without a press, or a second finger
    int wild = frames(0, 3);
    if (wild == 0) {  // a press that is dragged far off the screen
      holding_ = pressAt(anyPoint(false), anywhere);
      framesLeft_ = frames(1, 30);
      plat::Vec2 to = anyPoint(true);
      step_ = {(to.x - at_.x) / static_cast<float>(framesLeft_),
               (to.y - at_.y) / static_cast<float>(framesLeft_)};
      press();
    } else if (wild == 1) {  // a lift without a press, the pointer somewhere else
      in.pointerUp();
      in.pointerMove(anyPoint(chance(50)));
      framesLeft_ = 0;
    } else if (touchId_ < 0) {
      if (pressAt(livePoint(), live)) {
        touchId_ = 7;
        in.touchBegan(touchId_, at_);
      }
      framesLeft_ = frames(1, 40);
    } else {
      in.touchMoved(touchId_, anyPoint(false));
      framesLeft_ = frames(0, 10);
    }
  }
}

void Monkey::step() {
  auto& in = plat::input();
  if (step_.x != 0 || step_.y != 0) {
    at_ = {at_.x + step_.x, at_.y + step_.y};
    in.pointerMove(at_);
  }
  if (--framesLeft_ > 0) return;
  if (holding_) in.pointerUp(), holding_ = false;
  if (touchId_ >= 0 && std::uniform_int_distribution(0, 3)(rng_) == 0)
    in.touchEnded(touchId_), touchId_ = -1;
}

void Monkey::finish(int verdict, const std::string& line) {
  verdict_ = verdict;
  phase_ = Phase::Done;
  plat::log(line);
  world().requestQuit();
}

std::vector<autoplay::Part> Monkey::parts() const {
  const ScenePlayer* p = autoplay_ ? autoplay_->player() : nullptr;
  return p ? p->parts() : std::vector<autoplay::Part>{};
}

bool Monkey::atRest() {
  if (restSince_ < 0) restSince_ = plat::time().time, stillFrames_ = 0, lastLook_.clear();
  std::vector<float> look = verdicts::snapshot(parts());
  stillFrames_ = look == lastLook_ ? stillFrames_ + 1 : 0;
  lastLook_ = std::move(look);
  if (stillFrames_ < kStillFrames && plat::time().time - restSince_ < kRestSeconds) return false;
  restSince_ = -1;
  return true;
}

bool Monkey::judge(const char* when) {
  std::string fault = verdicts::judge(parts(), homes_);
  if (fault.empty()) return true;
  finish(1, std::string("monkey: after the ") + when + " in " + world().sceneName() + ", " + fault);
  return false;
}

void Monkey::checkFinished() {
  auto& log = world().log;
  bool moved = world().sceneName() != scene_;
  // A next scene that was asked for but could not be loaded counts as reached too.
  for (std::size_t i = std::max(logMark_, log.dropped());
       !moved && i < log.dropped() + log.lines().size(); ++i) {
    const std::string& l = log.lines()[i - log.dropped()];
    moved = l.rfind("scene \"", 0) == 0 && l.find("\" not loaded") != std::string::npos;
  }
  if (moved) {
    finish(0, "monkey: " + scene_ + " finished by the autoplay after the monkey");
  } else if (plat::time().time - handedAt_ > kFinishSeconds) {
    std::string live;  // what a finger could touch, to see where the game stands
    for (auto& e : world().service<plat::Volumes>().all())
      if (e.volume->enabled() && e.object->activeInHierarchy())
        live += (live.empty() ? "" : ", ") + e.object->path();
    finish(1, "monkey: " + scene_ + " not finished by the autoplay within " +
                  std::to_string(static_cast<int>(kFinishSeconds)) + " s (live: " + live + ")");
  }
}

void Monkey::update() {
  if (!seeded_) rng_.seed(seed), seeded_ = true;
  if (!autoplay_) autoplay_ = autoplayOf(world());
  Autoplay* autoplay = autoplay_.get();
  if (phase_ == Phase::Playing || phase_ == Phase::Handing) {
    if (homesScene_ != world().sceneName()) homes_.clear(), homesScene_ = world().sceneName();
    auto& in = plat::input();
    verdicts::trackHomes(parts(), in.pointerHeld() || !in.touches().empty(), homes_);
  }
  switch (phase_) {
    case Phase::Playing:
      if (framesLeft_ > 0) {
        step();
      } else if (sent_ < events) {
        startGesture();
      } else {
        phase_ = Phase::Handing;
      }
      break;
    case Phase::Handing: {
      auto& in = plat::input();
      if (holding_) in.pointerUp(), holding_ = false;
      if (touchId_ >= 0) in.touchEnded(touchId_), touchId_ = -1;
      scene_ = world().sceneName();
      phase_ = Phase::Resting;
      break;
    }
    case Phase::Resting:
      if (world().sceneName() != scene_) {  // the last lift finished the scene
        phase_ = Phase::Handing;
        break;
      }
      if (!atRest() || !judge("monkey")) break;
      handedAt_ = plat::time().time;
      logMark_ = world().log.dropped() + world().log.lines().size();
      plat::log("monkey: " + std::to_string(sent_) + " events in " + scene_ +
                "; the autoplay takes over");
      if (autoplay) autoplay->held = false;
      phase_ = Phase::Checking;
      break;
    case Phase::Checking:
      // The station is done once its "next" is ready: hold the autoplay until it is at rest,
      // then judge it again before "next" is pressed.
      if (!finalJudged_ && world().sceneName() == scene_ && autoplay::readyButton("next")) {
        if (autoplay) autoplay->held = true;
        if (!atRest()) break;
        finalJudged_ = true;
        if (!judge("autoplay")) break;
        if (autoplay) autoplay->held = false;
      }
      checkFinished();
      break;
    case Phase::Done:
      break;
  }
}

plat::Object* startMonkey(plat::World& world, long events, unsigned long long seed, bool stay) {
  plat::Object* o = world.create("Monkey");
  o->keepAcrossScenes();
  auto* m = o->add<Monkey>();
  m->events = events;
  m->seed = seed;
  m->stay = stay;
  if (!autoplayOf(world)) startAutoplay(world);
  autoplayOf(world)->held = true;
  return o;
}

int monkeyVerdict(plat::World& world) {
  plat::Object* o = world.find("Monkey");
  auto* m = o ? o->get<Monkey>() : nullptr;
  return m ? m->verdict() : 0;
}
