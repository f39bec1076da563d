// The chassis controller's later phases: the robotic arm that brings part5 to part12, the
// three weld seams, the camera's move and zoom, the thirteen front parts and the way out.
#include <string>

#include "audio/VoiceGuide.h"
#include "audio/VoiceLines.h"
#include "platform/anim/Tweens.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "platform/view/Camera.h"
#include "shell/base/LoadingStation.h"
#include "stations/chassis/Drag.h"
#include "stations/chassis/Guides.h"
#include "stations/chassis/TruckSide.h"
#include "stations/chassis/frontparts_drag.h"
#include "stations/chassis/truckparts_col.h"
#include "stations/chassis/weld_drag.h"
#include "stations/chassis/welding_col.h"
#include "stations/common/Effects.h"
#include "stations/common/Motion.h"
#include "stations/common/Names.h"
#include "stations/common/Sprites.h"
#include "stations/common/TouchArea.h"

using station::numbered;
using station::spriteOf;

void TruckSide::showRoboticArm() {
  plat::Object* arm = plat::find("dragArm");
  if (partCounter < 12) {
    const int n = ++partCounter;
    plat::log(std::to_string(n));
    const std::string outlineName = numbered("part", n) + "a";
    if (plat::Object* part = plat::find(numbered("part", n)); part && arm) {
      part->setParent(arm);
      part->localPosition = {0, 0, 0};
    }
    if (plat::Object* outline = plat::find(outlineName)) {
      if (auto* volume = outline->get<plat::BoxVolume>()) volume->setEnabled(true);
      if (auto* socket = outline->get<truckparts_col>()) socket->setEnabled(true);
    }
    station::slide("dragArm", kArmIn, 0.7f, 0.5f, plat::Ease::Linear, [this, outlineName] {
      station::setColor(spriteOf(outlineName), station::kHalf);
      chassis::showGuide(outlineName);
      dragArm();
      VoiceGuide::guide(voice_lines::kArm);
    });
    return;
  }
  plat::log("all fixed");
  station::playEffect("hit2");
  station::playCheerUp();
  station::slide("cylinder", kCylinderIn, 1, 0.2f, plat::Ease::OutBack);
  station::slide("torch", kTorchIn, 1, 0.4f, plat::Ease::Linear, [this] {
    for (int s = 1; s <= 3; ++s)
      if (plat::Sprite* seam = spriteOf(numbered("weldline", s)))
        seam->color = {seam->color.r, seam->color.g, 1, 1};
    dragTorch();
  });
}

// The arm's touch area doubles as its trigger volume against the outline in turn. That box is
// much smaller than most parts, so a second, plain touch area covers the gripper and the part
// it carries: a finger anywhere on the part takes the arm. It lies towards the camera, clear
// in depth of the outlines' trigger boxes, so only the small box fixes the part. The socket
// removes both with the drag.
void TruckSide::dragArm() {
  plat::Object* arm = plat::find("dragArm");
  if (!arm) return;
  arm->add<Drag>();
  if (auto* area = arm->get<plat::BoxVolume>()) {
    area->size = kArmArea;
    area->isTrigger = true;
  }
  auto* grip = arm->add<plat::BoxVolume>();
  grip->center = {0, 0, -kArmGripDepth};
  grip->size = {0, 0, 0.2f};
  station::coverSprites(*grip, {arm, plat::find(numbered("part", partCounter))});
}

void TruckSide::rePosArm() {
  station::slide("dragArm", kArmHome, 0.7f, 0.3f, plat::Ease::Linear, [this] { showRoboticArm(); });
}

void TruckSide::dragTorch() {
  const int s = ++weldSpot;
  plat::Object* torch = plat::find("torch");
  if (s < 4) {
    if (torch) {
      torch->add<weld_drag>();
      if (auto* area = torch->get<plat::BoxVolume>()) {
        area->center = kTorchHandleCenter;
        area->size = kTorchHandleSize;
      }
      station::fitTouchArea(*torch);  // the head takes a touch too, not just the handle
      plat::tweens()
          .scale(torch, {0.9f, 0.9f, 0}, 0.5f)
          .ease(plat::Ease::OutSine)
          .repeat(-1, plat::LoopKind::Restart);
    }
    VoiceGuide::guide(voice_lines::kWeld);
    if (plat::Object* seam = plat::find(numbered("weldline", s))) {
      if (auto* volume = seam->get<plat::BoxVolume>()) {
        volume->setEnabled(true);
        volume->isTrigger = true;
      }
      if (auto* weld = seam->get<welding_col>()) weld->setEnabled(true);
    }
    // The seam is pointed at from the moment it is armed, before the torch is touched.
    station::setColor(spriteOf(numbered("Arrow", s)), station::kOpaque);
    return;
  }
  plat::log("welding done");
  station::slide("cylinder", kCylinderOut, 1, 0.1f, plat::Ease::InOutBack);
  station::slide("torch", kTorchOut, 1, 0.3f, plat::Ease::InOutBack, [this] { moveCam(); });
}

void TruckSide::torchDrag() {
  invoke("dragTorch", 0.5f);
}

void TruckSide::moveCam() {
  station::slide("Main Camera", kCameraAtFront, 1, 0.5f, plat::Ease::Linear,
                 [this] { showRail(); });
}

void TruckSide::showRail() {
  station::slide("frontSideRail", kFrontRailIn, 1, 0.2f, plat::Ease::Linear,
                 [this] { startRoutine(camZoomIn()); });
}

// One step a frame, 0.5 units of size a second; a step that finds the size still above the
// target starts the next one. Without a camera the zoom has nothing to wait for.
plat::Routine TruckSide::camZoomIn() {
  co_await plat::waitSeconds(0);
  if (!cam || cam->size <= kZoomedIn) {
    stopAllRoutines();
    dragFrontParts();
  } else {
    cam->size = cam->size + plat::time().deltaTime * (-0.1f) * 5;
    startRoutine(camZoomIn());
  }
}

plat::Routine TruckSide::camZoomOut() {
  co_await plat::waitSeconds(0);
  if (!cam || cam->size >= kZoomedOut) {
    stopAllRoutines();
    shownext();
  } else {
    cam->size = cam->size + plat::time().deltaTime * 0.1f * 5;
    startRoutine(camZoomOut());
  }
}

void TruckSide::dragFrontParts() {
  const int f = ++frontParts;
  if (f > 13) {
    plat::log("end");
    startRoutine(camZoomOut());
    return;
  }
  if (plat::Object* part = plat::find(numbered("frontpart", f))) {
    part->add<frontparts_drag>();
    station::wiggle(part);
  }
  VoiceGuide::guide(voice_lines::kFront);
}

void TruckSide::shownext() {
  revealNextButton({1, 1, 1});
  VoiceGuide::guide(voice_lines::kNext);
}

void TruckSide::next() {
  plat::loadScene("Engine");
}
