#include "stations/chassis/ChassisAutoplay.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Tweens.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "shell/base/SpriteButton.h"
#include "stations/chassis/Drag.h"
#include "stations/chassis/TruckSide.h"
#include "stations/chassis/frontparts_drag.h"
#include "stations/chassis/weld_drag.h"
#include "stations/common/Controller.h"
#include "stations/common/Names.h"
#include "stations/common/Sprites.h"

AUTOPLAY_SCENE("TruckSide", ChassisAutoplay)

using station::numbered;
using station::outlineOf;

namespace {

// A direction button is let go this far before the goal: the crane runs on for the few
// frames until the button's release reaches the controller.
constexpr float kCraneLead = 0.25f;
// The most the outline may lie off the carried part's centre, per axis, before a drop.
constexpr float kCraneSlack = 0.3f;
constexpr float kWeldSpeed = 2;  // along a seam, once the torch's tip is on it
constexpr int kBodyParts = 12, kFrontParts = 13;
constexpr const char* kCraneButtons[] = {"btnLeft", "btnRight", "btnUp", "btnDown", "btnDrop"};

bool settled(plat::Object* o) {
  for (; o; o = o->parent())
    if (plat::tweens().countOn(o) > 0) return false;
  return true;
}

// How far from the box's centre the outline may lie on an axis before the crane moves.
float tolerance(float halfSize) {
  return std::max(0.05f, std::min(kCraneSlack, halfSize - 0.1f));
}

}  // namespace

void ChassisAutoplay::play(AutoplayFinger& f) {
  if (!f.isDown()) hold_ = Hold::None;      // lifted by the runner (a new scene, an advert)
  if (f.isDown() && hold_ == Hold::None) {  // the drag player's drag
    DragPlayer::play(f);
    return;
  }
  if (f.isDown() && !holdLives()) {
    f.up();
    hold_ = Hold::None;
    rest(0.4f);
    return;
  }
  if (!(pressOk(f) || steerCrane(f) || weld(f))) DragPlayer::play(f);
}

plat::Object* ChassisAutoplay::offered() const {
  plat::Object* arm = plat::find("dragArm");
  if (arm && arm->get<Drag>())
    return plat::find(outlineOf(numbered("part", TruckSide::partCounter))) ? arm : nullptr;
  const int n = TruckSide::frontParts;
  plat::Object* part = n >= 1 && n <= kFrontParts ? plat::find(numbered("frontpart", n)) : nullptr;
  return part && part->get<frontparts_drag>() && plat::find(outlineOf(part->name)) ? part : nullptr;
}

bool ChassisAutoplay::carriesDrag(const plat::Object& o) const {
  return o.get<Drag>() || o.get<frontparts_drag>();
}

plat::Vec3 ChassisAutoplay::goalOf(const plat::Object& o) const {
  if (o.name != "dragArm") return DragPlayer::goalOf(o);
  plat::Object* outline = plat::find(outlineOf(numbered("part", TruckSide::partCounter)));
  return outline ? outline->position() : o.position();
}

bool ChassisAutoplay::done() const {
  return TruckSide::frontParts > kFrontParts;
}

std::vector<autoplay::Part> ChassisAutoplay::parts() const {
  std::vector<autoplay::Part> out;
  // The body parts the crane and the arm bring, placed once the count has gone past them (all
  // of them once the welding has begun), until the camera turns to the front parts.
  if (TruckSide::frontParts == 0)
    numberedParts(out, "part", kBodyParts,
                  TruckSide::weldSpot > 0 ? kBodyParts : TruckSide::partCounter - 1);
  else
    numberedParts(out, "frontpart", kFrontParts, TruckSide::frontParts);
  return out;
}

bool ChassisAutoplay::holdLives() const {
  // The game's state, not the finger's memory: another finger (a child's, a monkey's) may
  // have lifted the pointer or let go of what this one held.
  if (hold_ != Hold::None && !plat::input().pointerHeld()) return false;
  switch (hold_) {
    case Hold::None:
      return true;
    case Hold::Crane: {  // the button still takes the press (steerCrane lets go on arrival)
      plat::Object* b = plat::find(craneButton_);
      auto* sb = b ? b->get<SpriteButton>() : nullptr;
      // The press starts in the button's own step of the frame after the finger went down,
      // which may come after this one.
      return sb && (sb->isHandlingPress() || plat::time().frameCount - heldAt_ <= 2);
    }
    case Hold::Torch: {
      plat::Object* torch = plat::find("torch");
      return torch && torch->get<weld_drag>();
    }
  }
  return false;
}

bool ChassisAutoplay::pressOk(AutoplayFinger& f) {
  plat::Object* ok = autoplay::readyButton("ok");
  if (!ok || !settled(ok) || TruckSide::partCounter != 0) return false;
  f.tap(autoplay::touchPoint(*ok));
  rest(0.5f);
  return true;
}

bool ChassisAutoplay::craneAtRest() {
  // The controller's own references: the trolley object is "trolley", held in `railing`.
  TruckSide* ts = station::controller<TruckSide>();
  plat::Object* trolley = ts ? ts->railing.get() : nullptr;
  plat::Object* hook = ts ? ts->middle.get() : nullptr;
  plat::Vec3 t = trolley ? trolley->position() : plat::Vec3{};
  plat::Vec3 h = hook ? hook->position() : plat::Vec3{};
  bool still = t == lastTrolley_ && h == lastHook_;
  lastTrolley_ = t;
  lastHook_ = h;
  return still;
}

void ChassisAutoplay::holdButton(AutoplayFinger& f, const char* name) {
  if (plat::Object* b = autoplay::readyButton(name)) {
    f.down(autoplay::touchPoint(*b));
    hold_ = Hold::Crane;
    craneButton_ = name;
    heldAt_ = plat::time().frameCount;
  }
}

bool ChassisAutoplay::craneArrived() const {
  const int n = TruckSide::partCounter;
  plat::Object* part = plat::find(numbered("part", n));
  plat::Object* outline = plat::find(numbered("part", n) + "a");
  plat::Object* hook = plat::find("middle");
  auto* sprite = station::spriteOf(part);
  if (!part || !outline || !sprite) return true;
  if (part->parent() != hook) return false;  // on the way to the pick-up: wait for it
  plat::Bounds box = sprite->worldBounds();
  plat::Vec3 goal = outline->localPosition;
  plat::Vec3 c = box.center();
  if (craneButton_ == "btnRight") return goal.x - c.x <= kCraneLead;
  if (craneButton_ == "btnLeft") return goal.x - c.x >= -kCraneLead;
  if (craneButton_ == "btnUp") return goal.y - c.y <= kCraneLead;
  if (craneButton_ == "btnDown") return goal.y - c.y >= -kCraneLead;
  return true;
}

bool ChassisAutoplay::steerCrane(AutoplayFinger& f) {
  const int n = TruckSide::partCounter;
  if (hold_ == Hold::Crane) {
    if (n < 1 || n > 4 || craneArrived()) {
      f.up();  // lifted over the button: the release message stops the crane
      hold_ = Hold::None;
    }
    return true;
  }
  if (n < 1 || n > 4) return false;
  plat::Object* drop = plat::find("btnDrop");
  auto* dropButton = drop ? drop->get<SpriteButton>() : nullptr;
  if (!dropButton || !dropButton->enabled()) return false;  // panel not armed (yet / any more)
  for (const char* name : kCraneButtons) {
    plat::Object* b = plat::find(name);
    auto* sb = b ? b->get<SpriteButton>() : nullptr;
    if (sb && sb->isHandlingPress()) return true;
  }
  if (!craneAtRest()) return true;

  plat::Object* part = plat::find(numbered("part", n));
  plat::Object* outline = plat::find(numbered("part", n) + "a");
  auto* sprite = station::spriteOf(part);
  if (!part || !outline || !sprite) return false;
  if (part->parent() != plat::find("middle")) {
    holdButton(f, "btnLeft");  // to the left end, where the part is hung on the hook
    return true;
  }
  plat::Bounds box = sprite->worldBounds();
  plat::Vec3 half = box.size() * 0.5f, c = box.center(), goal = outline->localPosition;
  float dx = goal.x - c.x, dy = goal.y - c.y;
  if (std::abs(dx) > tolerance(half.x)) {
    holdButton(f, dx > 0 ? "btnRight" : "btnLeft");
  } else if (std::abs(dy) > tolerance(half.y)) {
    holdButton(f, dy > 0 ? "btnUp" : "btnDown");
  } else if (plat::Object* b = autoplay::readyButton("btnDrop")) {
    f.tap(autoplay::touchPoint(*b));
    rest(0.8f);
  }
  return true;
}

bool ChassisAutoplay::weld(AutoplayFinger& f) {
  plat::Object* torch = plat::find("torch");
  if (!torch || !torch->get<weld_drag>()) return false;
  plat::Object* tip = plat::find("torch_col");
  auto* seam = station::spriteOf(numbered("weldline", TruckSide::weldSpot));
  if (!tip || !seam) return false;
  if (!f.isDown()) {
    f.down(autoplay::touchPoint(*torch));
    hold_ = Hold::Torch;
    return true;
  }
  // Back and forth along the seam's long side, keeping the tip on it.
  plat::Bounds box = seam->worldBounds();
  plat::Vec3 c = box.center(), size = box.size();
  plat::Vec3 along =
      size.x >= size.y ? plat::Vec3{size.x * 0.35f, 0, 0} : plat::Vec3{0, size.y * 0.35f, 0};
  plat::Vec3 goal = c + along * seamDirection_;
  plat::Vec3 tipAt = tip->position();
  bool onSeam = box.contains({tipAt.x, tipAt.y, box.min.z});
  if (f.glide(f.at() + plat::Vec3{goal.x - tipAt.x, goal.y - tipAt.y, 0},
              onSeam ? kWeldSpeed : kDragSpeed))
    seamDirection_ = -seamDirection_;
  return true;
}
