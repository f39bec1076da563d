/*
 * Runs the paint station as a cycle: "on" wakes the colour pots, a pot starts the spraying, and
 * the spray machine reports back through `onBtnCheck` when the body is opaque. After a short wait
 * `newColor` arms the machine for another round. The `painting` flag ties the steps together,
 * since it decides whether a touch on the machine drags it or shakes the pots. Code that changes
 * the flag must call `setMachineTouch` afterwards, or the touch areas keep their old state.
 */
#include "stations/paint/Paint.h"
#include "audio/VoiceGuide.h"
#include "audio/VoiceLines.h"
#include "shell/base/SceneCamera.h"
#include "shell/base/TruckInProgress.h"

#include <string>

#include "ads/MobAdsNetwork.h"
#include "platform/anim/Tweens.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Particles.h"
#include "platform/render/Sprite.h"
#include "shell/base/GameManager.h"
#include "shell/base/LoadingStation.h"
#include "shell/base/SpriteButton.h"
#include "shell/base/TruckLooks.h"
#include "stations/common/Motion.h"
#include "stations/common/Names.h"
#include "stations/common/Sprites.h"
#include "stations/common/TouchArea.h"
#include "stations/paint/paintmachine.h"

PLAT_DEFINE_TYPE(Paint, t.field("colors", &Paint::colors)
                            .field("painting", &Paint::painting)
                            .op("onBtn", &Paint::onBtn)
                            .op("paintBtns", &Paint::paintBtns)
                            .op("onBtnCheck", &Paint::onBtnCheck)
                            .op("machineTouched", &Paint::machineTouched)
                            .op("newColor", &Paint::newColor)
                            .op("next", &Paint::next))

namespace {

constexpr plat::Color kDimmed{1, 1, 1, 0.5f};

// The colour buttons' press reaction and look: opaque and wiggling (pick me!) when they may
// be chosen, dimmed and still (but holding their touch areas) when not.
void setColourButtons(bool selectable) {
  for (int i = 1; i <= Paint::kColours; ++i) {
    plat::Object* b = plat::find(station::numbered("colorbtn", i));
    if (!b) continue;
    setButtonEnabled(b, selectable);
    if (auto* area = b->get<plat::BoxVolume>()) area->setEnabled(true);
    // The old wiggle is stopped and the tilt cleared first; a pot halted in mid swing would
    // otherwise stay crooked.
    plat::tweens().cancelAll(b);
    b->localRotation = {};
    if (selectable) station::wiggle(b, 4);
    station::fadeTo(station::spriteOf(b), selectable ? station::kOpaque : kDimmed, 0.7f);
  }
}

// Two quick swings of each pot and back; a pot that may be chosen wiggles on afterwards.
void shakePots(bool selectable) {
  for (int i = 1; i <= Paint::kColours; ++i) {
    plat::Object* b = plat::find(station::numbered("colorbtn", i));
    if (!b) continue;
    plat::tweens().cancelAll(b);
    b->localRotation = {};
    station::setColor(station::spriteOf(b), selectable ? station::kOpaque : kDimmed);
    // Four legs of 0.08 s: out by 12 degrees, back, out and back, 0.32 s in all, so the pot ends
    // upright.
    plat::tweens()
        .rotateAdd(b, {0, 0, 12}, 0.08f)
        .ease(plat::Ease::InOutSine)
        .repeat(4, plat::LoopKind::PingPong)
        .onComplete([b = plat::Handle<plat::Object>(b), selectable] {
          if (!b) return;
          b->localRotation = {};
          if (selectable) station::wiggle(b.get(), 4);
        });
  }
}

plat::Particles* spray(int i) {
  plat::Object* o = plat::find(station::numbered("color", i));
  return o ? o->get<plat::Particles>() : nullptr;
}

// The machine's own hiss runs while it sprays.
void setSprayHiss(bool on) {
  plat::Object* machine = plat::find("color");
  auto* hiss = machine ? machine->get<plat::AudioSource>() : nullptr;
  if (!hiss) return;
  if (on)
    hiss->play();
  else
    hiss->stop();
}

}  // namespace

void Paint::start() {
  truck_in_progress::store("Paint");
  VoiceGuide::guide(voice_lines::kPaintOn);
  newColor();
}

void Paint::update() {
  // The spray machine raises the opacity of "colortruck" alone. Without this copy the cargo box
  // would stay as clear as `paintBtns` left it.
  const plat::Sprite* body = station::spriteOf("colortruck");
  plat::Sprite* box = station::spriteOf("cargoBox");
  if (body && box) box->color.a = body->color.a;
}

void Paint::newColor() {
  scene_camera::setAspect();
  if (plat::Object* machine = plat::find("color")) {
    machine->add<paintmachine>();
    auto* area = machine->add<plat::BoxVolume>();
    area->size = kMachineAreaSize;
    area->center = kMachineAreaCenter;
    station::fitTouchArea(*machine);  // the whole machine takes a touch, not just its middle
  }
  // Must follow the adding of the touch area, which it switches to match `painting`. If a pot was
  // picked during the 0.7 s wait, the flag is already true and the new machine can be dragged at
  // once.
  setMachineTouch();
  if (auto* ads = MobAdsNetwork::instance) ads->showBanner();
}

void Paint::onBtn() {
  // The disabled "on" button also serves as a record that the machine is running: `machineTouched`
  // reads it to learn whether the pots may be chosen.
  setButtonEnabled("on", false);
  station::setColor(station::spriteOf("on"), kDimmed);
  setColourButtons(true);
  VoiceGuide::guide(voice_lines::kColour);
}

void Paint::paintBtns(int num) {
  GameManager::Instance().truck_bodycolor = num;
  painting = true;
  station::setColor(station::spriteOf("Arrow3"), station::kOpaque);
  plat::Sprite* body = station::spriteOf("colortruck");
  // The body starts fully clear, because `paintmachine` adds to whatever opacity it finds and
  // finishes at 1. A body left opaque would count as painted on the first painting frame.
  station::setColor(body, station::kClear);
  setColourButtons(false);
  VoiceGuide::guide(voice_lines::kSpray);
  setMachineTouch();
  if (body) body->image = truck_looks::imagePath(truck_looks::kBody, num);
  station::setColor(body, station::kClear);
  truck_looks::dress("cargoBox", truck_looks::kCargoBox, num);
  station::setColor(station::spriteOf("cargoBox"), station::kClear);
  // Colours count from 1 but the list from 0: colour 4 needs four entries and reads `colors[3]`.
  // When no entry fits, only the spray and its hiss are left out; the new picture is already set
  // and the machine can still fade it in.
  if (num < 1 || num > kColours || static_cast<int>(colors.size()) < num) {
    plat::World::current().log.warn("Paint: no spray colour for colour " + std::to_string(num));
    return;
  }
  setSprayHiss(true);
  for (int i = 1; i <= kSprays; ++i)
    if (plat::Particles* p = spray(i)) {
      p->startColor = colors[num - 1];
      p->play();
    }
}

void Paint::onBtnCheck() {
  // Cleared before `setMachineTouch` below, which reads it to pass touches back to the cover.
  painting = false;
  setButtonEnabled("on", true);
  station::setColor(station::spriteOf("on"), station::kOpaque);
  for (int i = 1; i <= kSprays; ++i)
    if (plat::Particles* p = spray(i)) p->stop();
  setSprayHiss(false);
  setMachineTouch();
  // The finished machine has shed its drag and touch area, so a fresh pair is added after the
  // pause. "next" is revealed without waiting for it.
  invoke("newColor", 0.7f);
  revealNextButton({1, 1, 1});
  VoiceGuide::guide(voice_lines::kNext);
}

void Paint::machineTouched() {
  if (painting) return;
  const plat::Object* on = plat::find("on");
  const auto* onButton = on ? on->get<SpriteButton>() : nullptr;
  // With "on" disabled the pots can be chosen, so they shake opaque and go on wiggling. With it
  // still enabled they shake dimmed and then rest, as the machine has to be switched on first.
  shakePots(onButton && !onButton->enabled());
}

// The two areas are switched as opposites, so the machine and its cover do not both take the same
// touch.
void Paint::setMachineTouch() {
  if (plat::Object* machine = plat::find("color"))
    if (auto* area = machine->get<plat::BoxVolume>()) area->setEnabled(painting);
  if (plat::Object* cover = plat::find("colorTap"))
    if (auto* area = cover->get<plat::BoxVolume>()) area->setEnabled(!painting);
}

void Paint::next() {
  plat::loadScene("Decor");
}
