// The chassis controller's data, scene start, per-frame step, intro, crane and drop. The
// later phases (arm, welding, camera, front parts) are in TruckSideAssembly.cpp.
#include "stations/chassis/TruckSide.h"
#include "audio/VoiceGuide.h"
#include "audio/VoiceLines.h"
#include "shell/base/SceneCamera.h"
#include "shell/base/TruckInProgress.h"

#include <algorithm>
#include <cmath>

#include "ads/MobAdsNetwork.h"
#include "audio/SoundManager.h"
#include "platform/anim/Tweens.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "platform/view/Camera.h"
#include "shell/base/SpriteButton.h"
#include "stations/chassis/Guides.h"
#include "stations/common/Effects.h"
#include "stations/common/Miss.h"
#include "stations/common/Motion.h"
#include "stations/common/Names.h"
#include "stations/common/Sprites.h"

using station::numbered;
using station::spriteOf;

int TruckSide::partCounter = 0;
int TruckSide::frontParts = 0;
int TruckSide::weldSpot = 0;

PLAT_DEFINE_TYPE(TruckSide, t.field("checkUp", &TruckSide::checkUp)
                                .field("checkDown", &TruckSide::checkDown)
                                .field("checkRight", &TruckSide::checkRight)
                                .field("checkLeft", &TruckSide::checkLeft)
                                .field("railing", &TruckSide::railing)
                                .field("middle", &TruckSide::middle)
                                .field("controllerButtons", &TruckSide::controllerButtons)
                                .field("cam", &TruckSide::cam)
                                .field("loadingscene", &TruckSide::loadingscene)
                                .field("bar", &TruckSide::bar)
                                .state("partCounter", &TruckSide::partCounter)
                                .state("frontParts", &TruckSide::frontParts)
                                .state("weldSpot", &TruckSide::weldSpot)
                                .op("okBtn", &TruckSide::okBtn)
                                .op("showController", &TruckSide::showController)
                                .op("btnUp", &TruckSide::btnUp)
                                .op("btnDown", &TruckSide::btnDown)
                                .op("btnRight", &TruckSide::btnRight)
                                .op("btnLeft", &TruckSide::btnLeft)
                                .op("Up", &TruckSide::Up)
                                .op("Down", &TruckSide::Down)
                                .op("Right", &TruckSide::Right)
                                .op("Left", &TruckSide::Left)
                                .op("drop", &TruckSide::drop)
                                .op("railOut", &TruckSide::railOut)
                                .op("firstPart", &TruckSide::firstPart)
                                .op("showRoboticArm", &TruckSide::showRoboticArm)
                                .op("dragArm", &TruckSide::dragArm)
                                .op("rePosArm", &TruckSide::rePosArm)
                                .op("dragTorch", &TruckSide::dragTorch)
                                .op("torchDrag", &TruckSide::torchDrag)
                                .op("moveCam", &TruckSide::moveCam)
                                .op("showRail", &TruckSide::showRail)
                                .op("dragFrontParts", &TruckSide::dragFrontParts)
                                .op("shownext", &TruckSide::shownext)
                                .op("next", &TruckSide::next))

namespace {

void playCraneLoop() {
  if (auto* sm = SoundManager::instance) sm->PlayLoop(sm->crane);
}

void stopLoop() {
  if (auto* sm = SoundManager::instance) sm->StopLoop();
}

}  // namespace

void TruckSide::start() {
  scene_camera::setAspect();
  frontParts = 0;
  truck_in_progress::store("TruckSide");

  partCounter = 0;
  weldSpot = 0;
  craneDone = false;
  dwellSteps = 0;
  dropPulsing = false;
  followDirectionButtons();
  if (auto* ads = MobAdsNetwork::instance) ads->showBanner();
  startLoading();
  if (auto* ads = MobAdsNetwork::instance) ads->showBanner();
}

void TruckSide::update() {
  advanceLoading([this] { loadingEnded(); });
  craneStep();
  hint.show(craneHint());
  if (hint.current() != "btnDrop") pulseDrop(false);  // the part has left its drop spot
}

void TruckSide::loadingEnded() {
  if (auto* ads = MobAdsNetwork::instance) {
    ads->ShowInterstitial();
    ads->LoadInterstitial();
    ads->HideBanner();
  }
  if (plat::Object* pop = plat::find("pop"))
    plat::tweens().scale(pop, {1, 1, 1}, 1).ease(plat::Ease::InOutElastic).onComplete([] {});
  VoiceGuide::guide(voice_lines::kIntro);
}

// One step per set flag, right, left, up, down, for every 1/60 s of game time, so the crane
// moves 0.05 units a frame at 60 Hz and as fast on any other screen. Each limit is one step
// wide: the step that finds the object past it stops the motor sound and clears the flag
// instead of moving.
void TruckSide::craneStep() {
  const int steps = craneClock.advance(plat::time().deltaTime);
  for (int i = 0; i < steps; ++i) craneTick();
}

void TruckSide::craneTick() {
  if (!railing || !middle) return;
  if (dwellSteps > 0) {
    if (--dwellSteps == 0 && (checkUp || checkDown || checkRight || checkLeft)) playCraneLoop();
    return;
  }
  const float x0 = railing->localPosition.x, y0 = middle->localPosition.y;
  craneAxis(checkRight, *railing, {kCraneStep, 0, 0}, railing->localPosition.x < kRightLimit);
  if (craneAxis(checkLeft, *railing, {-kCraneStep, 0, 0}, railing->localPosition.x >= kLeftLimit))
    pickUp();
  craneAxis(checkUp, *middle, {0, kCraneStep, 0}, middle->localPosition.y <= kUpLimit);
  craneAxis(checkDown, *middle, {0, -kCraneStep, 0}, middle->localPosition.y >= kDownLimit);
  if (cameOverOutline(railing->localPosition.x != x0, middle->localPosition.y != y0)) dwell();
}

// The carried part has just come right over its outline: the drop would fix it, and the step
// that moved it left its centre on the outline's along that axis (within half a step).
bool TruckSide::cameOverOutline(bool movedX, bool movedY) const {
  if ((!movedX && !movedY) || partCounter < 1 || partCounter > 4) return false;
  plat::Object* part = plat::find(numbered("part", partCounter));
  plat::Object* outline = plat::find(numbered("part", partCounter) + "a");
  plat::Sprite* body = spriteOf(part);
  if (!part || !outline || !body || part->parent() != middle.get()) return false;
  const plat::Bounds box = body->worldBounds();
  const plat::Vec3 goal = outline->localPosition, c = box.center();
  if (!box.contains(goal)) return false;
  constexpr float kCentred = kCraneStep / 2 + 1e-4f;
  return (movedX && std::abs(goal.x - c.x) <= kCentred) ||
         (movedY && std::abs(goal.y - c.y) <= kCentred);
}

// The crane holds still over the outline for a moment, even with an arrow held, while the drop
// button pulses: a held arrow no longer carries the part past its narrow drop spot.
void TruckSide::dwell() {
  dwellSteps = kDwellSteps;
  stopLoop();
  pulseDrop(true);
}

void TruckSide::pulseDrop(bool on) {
  plat::Object* drop = plat::find("btnDrop");
  if (!drop || on == dropPulsing) return;
  dropPulsing = on;
  // Cancelling the pulse cancels the button's glow too: the hint starts it again next frame.
  if (hint.current() == drop->name) hint.clear();
  plat::tweens().cancelAll(drop);
  drop->localScale = {1, 1, 1};
  if (on)
    plat::tweens()
        .scale(drop, {kDropPulse, kDropPulse, 1}, kDropPulseHalf)
        .ease(plat::Ease::InOutSine)
        .repeat(-1, plat::LoopKind::PingPong);
}

bool TruckSide::craneAxis(bool& flag, plat::Object& o, plat::Vec3 step, bool withinLimit) {
  if (!flag) return false;
  if (withinLimit) {
    o.translate(step);
    return false;
  }
  letGo(flag);
  return true;
}

// At the left end the part in turn is hung on the hook and its outline shows at half opacity.
// Only parts 1 to 4 are fetched, and only while the crane works: a crane still running after
// the last drop fetches nothing.
void TruckSide::pickUp() {
  if (craneDone || partCounter < 1 || partCounter > 4) return;
  plat::Object* part = plat::find(numbered("part", partCounter));
  if (part && middle) {
    part->setParent(middle.get());
    part->localPosition = kOnHook;
  }
  station::setColor(spriteOf(numbered("part", partCounter) + "a"), station::kHalf);
  chassis::showGuide(numbered("part", partCounter) + "a");
}

// A direction button held down runs the crane's motor sound and sets its flag; its release
// stops the sound and clears the flag.
void TruckSide::hold(bool& flag) {
  if (flag || craneDone) return;
  playCraneLoop();
  flag = true;
}
void TruckSide::letGo(bool& flag) {
  stopLoop();
  flag = false;
}
void TruckSide::btnUp() {
  hold(checkUp);
}
void TruckSide::btnDown() {
  hold(checkDown);
}
void TruckSide::btnRight() {
  hold(checkRight);
}
void TruckSide::btnLeft() {
  hold(checkLeft);
}
void TruckSide::Up() {
  letGo(checkUp);
}
void TruckSide::Down() {
  letGo(checkDown);
}
void TruckSide::Right() {
  letGo(checkRight);
}
void TruckSide::Left() {
  letGo(checkLeft);
}

void TruckSide::okBtn() {
  setButtonEnabled("ok", false);
  station::slide("pop", kPopOut, 1, 0.2f, plat::Ease::InOutElastic, [this] { showController(); });
}

void TruckSide::showController() {
  station::slide("controller", kPanelIn, 0.7f, 0, plat::Ease::Linear, [this] {
    setControllerButtons(true);
    ++partCounter;
    VoiceGuide::guide(voice_lines::kCrane);
  });
}

void TruckSide::setControllerButtons(bool on) {
  for (auto& handle : controllerButtons) {
    SpriteButton* b = handle.get();
    if (!b) continue;
    b->setEnabled(on);
    if (auto* area = b->object().get<plat::BoxVolume>()) area->setEnabled(on);
  }
}

// The outline's local position against the part's world box (faces count as inside).
void TruckSide::drop() {
  const int n = partCounter;
  if (n > 4) return;  // the crane carries part1 to part4 only
  plat::Sprite* part = spriteOf(numbered("part", n));
  plat::Object* outline = plat::find(numbered("part", n) + "a");
  if (n < 1) return;
  pulseDrop(false);
  if (!part || !outline || !part->worldBounds().contains(outline->localPosition)) {
    station::gentleMiss(middle.get());
    return;
  }
  plat::log(n < 4 ? "in the bound" : "main body fixed");
  station::fadeTo(outline->get<plat::Sprite>(), station::kOpaque, 0.2f);
  chassis::hideGuide(outline->name, 0.2f);
  station::fadeTo(part, station::kClear, 0.7f);
  if (n < 4) {
    ++partCounter;
    return;
  }
  stopCrane();
  station::playEffect("hit2");
  station::playCheerUp();
  station::slide("controller", kPanelOut, 0.7f, 0, plat::Ease::Linear, [this] { railOut(); });
}

void TruckSide::railOut() {
  station::slide("rail", kRailOut, 0.7f, 0, plat::Ease::Linear, [this] {
    partCounter = 4;
    showRoboticArm();
  });
}

void TruckSide::followDirectionButtons() {
  for (auto& handle : controllerButtons) {
    SpriteButton* b = handle.get();
    if (!b) continue;
    if (bool* flag = flagOf(b->object().name)) {
      b->ButtonUpEvent.subscribe([this, flag](SpriteButton&) { letGo(*flag); });
      b->ButtonDownEvent.subscribe([this, flag](SpriteButton&) { hold(*flag); });
    }
  }
}

bool* TruckSide::flagOf(const std::string& buttonName) {
  if (buttonName == "btnUp") return &checkUp;
  if (buttonName == "btnDown") return &checkDown;
  if (buttonName == "btnRight") return &checkRight;
  if (buttonName == "btnLeft") return &checkLeft;
  return nullptr;
}

// After the last drop: the panel's buttons are off, every direction is let go, and nothing
// makes the crane run or fetch again.
void TruckSide::stopCrane() {
  setControllerButtons(false);
  for (bool* flag : {&checkUp, &checkDown, &checkRight, &checkLeft}) *flag = false;
  stopLoop();
  craneDone = true;
  dwellSteps = 0;
  pulseDrop(false);
}

std::string TruckSide::craneHint() const {
  const bool panelOn = !controllerButtons.empty() && controllerButtons.front() &&
                       controllerButtons.front()->enabled();
  if (craneDone || !panelOn || partCounter < 1 || partCounter > 4 || !middle) return "";
  plat::Object* part = plat::find(numbered("part", partCounter));
  plat::Object* outline = plat::find(numbered("part", partCounter) + "a");
  plat::Sprite* body = spriteOf(part);
  if (!part || !outline || !body) return "";
  if (part->parent() != middle.get()) return "btnLeft";
  const plat::Bounds box = body->worldBounds();
  const plat::Vec3 goal = outline->localPosition;
  if (box.contains(goal)) return "btnDrop";
  const plat::Vec3 half = box.size() * 0.5f, c = box.center();
  // Steer along the axis that is further out of reach, in units of the part's half size.
  const float dx = (goal.x - c.x) / std::max(half.x, 0.01f);
  const float dy = (goal.y - c.y) / std::max(half.y, 0.01f);
  if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? "btnRight" : "btnLeft";
  return dy > 0 ? "btnUp" : "btnDown";
}

void TruckSide::firstPart() {
  ++partCounter;
}
