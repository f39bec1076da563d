#include "shell/Monkey.h"

#include <algorithm>
#include <vector>

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxVolume.h"
#include "platform/physics/Volumes.h"
#include "platform/view/Screen.h"
#include "platform/view/ScreenPoint.h"
#include "shell/Autoplay.h"

PLAT_DEFINE_TYPE(Monkey, (void)t)

namespace {
constexpr float kWildReach = 100000;  // pixels: how far off the screen a wild finger lands
constexpr float kJitter = 40;         // pixels around a touch area's centre
constexpr const char* kTitleScene = "Main";
}  // namespace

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
  ++sent_;
  // Per ten thousand: taps 3500, holds 2000, drags 3000, wild ones 1497, back keys 3 (each
  // leaves a station for the title menu, so they are rare: one run in seven of 2,000 events).
  int kind = frames(0, 9999);
  if (kind < 3500) {  // a tap
    at_ = livePoint();
    step_ = {};
    in.pointerMove(at_), in.pointerDown(at_);
    holding_ = true, framesLeft_ = 1;
  } else if (kind < 5500) {  // a hold
    at_ = livePoint();
    step_ = {};
    in.pointerMove(at_), in.pointerDown(at_);
    holding_ = true, framesLeft_ = frames(5, 90);
  } else if (kind < 8500) {  // a drag, to another live spot or anywhere
    at_ = livePoint();
    plat::Vec2 to = chance(60) ? livePoint() : anyPoint(false);
    framesLeft_ = frames(5, 60);
    step_ = {(to.x - at_.x) / static_cast<float>(framesLeft_),
             (to.y - at_.y) / static_cast<float>(framesLeft_)};
    in.pointerMove(at_), in.pointerDown(at_);
    holding_ = true;
  } else if (kind < 8503) {  // the back key, but not on the title menu: there it asks to quit
    if (world().sceneName() != kTitleScene) in.backKey();
    framesLeft_ = frames(0, 30);
  } else {  // wild: far off the screen, a lift without a press, or a second finger
    int wild = frames(0, 3);
    if (wild == 0) {  // a press that is dragged far off the screen
      at_ = anyPoint(false);
      framesLeft_ = frames(1, 30);
      plat::Vec2 to = anyPoint(true);
      step_ = {(to.x - at_.x) / static_cast<float>(framesLeft_),
               (to.y - at_.y) / static_cast<float>(framesLeft_)};
      in.pointerMove(at_), in.pointerDown(at_);
      holding_ = true;
    } else if (wild == 1) {  // a lift without a press, the pointer somewhere else
      in.pointerUp();
      in.pointerMove(anyPoint(chance(50)));
      framesLeft_ = 0;
    } else if (touchId_ < 0) {
      touchId_ = 7;
      in.touchBegan(touchId_, livePoint());
      framesLeft_ = frames(1, 40);
    } else {
      in.touchMoved(touchId_, anyPoint(false));
      framesLeft_ = frames(0, 10);
    }
  }
}

void Monkey::step() {
  auto& in = plat::input();
  if (holding_ && (step_.x != 0 || step_.y != 0)) {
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

void Monkey::update() {
  if (!seeded_) rng_.seed(seed), seeded_ = true;
  auto& log = world().log;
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
      handedAt_ = plat::time().time;
      logMark_ = log.dropped() + log.lines().size();
      plat::log("monkey: " + std::to_string(sent_) + " events in " + scene_ +
                "; the autoplay takes over");
      if (!world().find("Autoplay")) startAutoplay(world());
      phase_ = Phase::Checking;
      break;
    }
    case Phase::Checking: {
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
      break;
    }
    case Phase::Done:
      break;
  }
}

plat::Object* startMonkey(plat::World& world, long events, unsigned long long seed) {
  plat::Object* o = world.create("Monkey");
  o->keepAcrossScenes();
  auto* m = o->add<Monkey>();
  m->events = events;
  m->seed = seed;
  return o;
}

int monkeyVerdict(plat::World& world) {
  plat::Object* o = world.find("Monkey");
  auto* m = o ? o->get<Monkey>() : nullptr;
  return m ? m->verdict() : 0;
}
