#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/base/LoadingStation.h"
#include "stations/common/FrameSteps.h"
#include "stations/common/Hint.h"

namespace plat {
class Camera;
}  // namespace plat
class SpriteButton;

// The chassis station's controller, on the scene object "TruckSide". It runs the station as a
// chain of phases: loading screen and intro popup, the crane that drops part1 to part4 onto
// their outlines, the robotic arm that brings part5 to part12, three weld seams, the camera's
// move and zoom to the front of the truck, thirteen front parts, and the "next" button.
// The drag and trigger components it attaches call back through the public operations.
class TruckSide : public LoadingStation {
  PLAT_COMPONENT(TruckSide)
 public:
  // Class-wide progress, set to 0 when the scene starts: the body part in turn (1..12), the
  // front part in turn (1..13, 14 when all are placed), the seam in turn (1..3, 4 when done).
  static int partCounter;
  static int frontParts;
  static int weldSpot;

  plat::Handle<plat::Object> railing;  // the crane trolley; moves along local x
  plat::Handle<plat::Object> middle;   // the crane hook; moves along local y
  std::vector<plat::Handle<SpriteButton>> controllerButtons;  // the crane panel's buttons
  plat::Handle<plat::Camera> cam;                             // the camera the zoom acts on

  void start() override;
  void update() override;

  // Called by the socket once its outline has faded in: the arm returns, then the next part.
  void rePosArm();
  // Arms the next seam, or ends the welding once the third is done.
  void dragTorch();
  // Called by a seam when it is finished: arms the next one 0.5 s later.
  void torchDrag();
  // Arms the next front part, or ends the phase after the thirteenth.
  void dragFrontParts();

  // Crane limits: the trolley's local x and the hook's local y, and the step per 1/60 s.
  static constexpr float kRightLimit = 1.78f;
  static constexpr float kLeftLimit = -8.0f;
  static constexpr float kUpLimit = -1.8f;
  static constexpr float kDownLimit = -4.0f;
  static constexpr float kCraneStep = 0.05f;
  // How long the crane holds still when the carried part comes right over its outline (steps
  // of 1/60 s), and how far the drop button grows as it pulses meanwhile.
  static constexpr int kDwellSteps = 60;
  static constexpr float kDropPulse = 1.15f;
  static constexpr float kDropPulseHalf = 0.3f;  // seconds from 1 to kDropPulse
  // Camera sizes the zoom runs to.
  static constexpr float kZoomedIn = 2.4f;
  static constexpr float kZoomedOut = 3.2f;
  // How far in front of the arm (towards the camera) its grip on the carried part lies.
  static constexpr float kArmGripDepth = 2.0f;
  // Where the chain moves things (local positions) and the arm's and torch's touch areas. The
  // art is drawn around them; the layout test checks the scene and its layout against them.
  static constexpr plat::Vec3 kPopOut{20, 0.32f, 1};       // the intro popup, gone
  static constexpr plat::Vec3 kPanelIn{4.1f, 0.32f, 1};    // the crane panel at work
  static constexpr plat::Vec3 kPanelOut{4.1f, 7, 1};       // and gone, where it also waits
  static constexpr plat::Vec3 kRailOut{-8, 2.47f, 1};      // the crane's rail, gone
  static constexpr plat::Vec3 kOnHook{0, 0.43f, 0};        // a picked-up part, on "middle"
  static constexpr plat::Vec3 kArmIn{-3.1f, -3.76f, 1};    // the arm brings its part here
  static constexpr plat::Vec3 kArmHome{-5.71f, 0.36f, 1};  // and fetches the next from here
  static constexpr plat::Vec3 kArmArea{0.5f, 0.5f, 1};     // the arm's touch and trigger box
  static constexpr plat::Vec3 kCylinderIn{3.97f, -4.05f, 0};
  static constexpr plat::Vec3 kCylinderOut{3.97f, -7, 0};
  static constexpr plat::Vec3 kTorchIn{2.5f, -2, 0};
  static constexpr plat::Vec3 kTorchOut{2.5f, -7, 0};
  static constexpr plat::Vec3 kTorchHandleCenter{0.8f, -0.89f, 0};  // the torch's touch area
  static constexpr plat::Vec3 kTorchHandleSize{0.71f, 1.56f, 0.5f};
  static constexpr plat::Vec3 kCameraAtFront{9.6f, 0, -10};  // "Main Camera" at the front bay
  static constexpr plat::Vec3 kFrontRailIn{11.38f, 2.47f, 1};

 private:
  // Intro and crane.
  void okBtn();
  void showController();
  void btnUp();
  void btnDown();
  void btnRight();
  void btnLeft();
  void Up();
  void Down();
  void Right();
  void Left();
  void hold(bool& flag);
  void letGo(bool& flag);
  void drop();
  void railOut();
  void firstPart();
  void loadingEnded();
  void craneStep();
  // One 1/60 s step of every axis whose flag is set.
  void craneTick();
  // Moves `o` by `step` while `withinLimit`; otherwise stops the sound, clears `flag` and
  // returns true. Does nothing while `flag` is clear.
  bool craneAxis(bool& flag, plat::Object& o, plat::Vec3 step, bool withinLimit);
  void pickUp();
  bool cameOverOutline(bool movedX, bool movedY) const;
  void dwell();
  // Starts or ends the drop button's pulse (its scale, 1 .. kDropPulse and back).
  void pulseDrop(bool on);
  void setControllerButtons(bool on);
  // A direction runs only while its button is held down under the finger: sliding off lets
  // it go, sliding back on runs it again.
  void followDirectionButtons();
  bool* flagOf(const std::string& buttonName);
  void stopCrane();
  // Which crane button a child should press now: fetch, steer towards the outline, drop.
  std::string craneHint() const;

  // Robotic arm, welding, camera, front parts and the way out.
  void showRoboticArm();
  void dragArm();
  void moveCam();
  void showRail();
  void shownext();
  void next();
  plat::Routine camZoomIn();
  plat::Routine camZoomOut();

  bool checkUp = false, checkDown = false, checkRight = false, checkLeft = false;
  bool craneDone = false;  // part4 is dropped: the crane neither runs nor fetches again
  int dwellSteps = 0;      // steps of 1/60 s the crane still holds still over the outline
  bool dropPulsing = false;
  station::FrameSteps craneClock;
  station::Hint hint;
};
