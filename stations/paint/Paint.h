#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The paint station's controller, on the scene object "Paint". The child switches the paint
// machine on ("on"), picks one of four body colours ("colorbtn1".."colorbtn4"), then drags
// the spray machine ("color", carrying `paintmachine`) under the truck until the new body
// ("colortruck", and the cargo box "cargoBox" with it) has faded in. Then "next" springs up, and
// 0.7 s later the machine is armed again, so another colour may be painted over the first. A touch
// on the machine before a colour is chosen shakes the pots.
class Paint : public plat::Component {
  PLAT_COMPONENT(Paint)
 public:
  static constexpr int kColours = 4;
  static constexpr int kSprays = 9;  // spray particle effects "color1".."color9"
  // The touch area the controller gives the spray machine (before growing it to the picture).
  static constexpr plat::Vec3 kMachineAreaCenter{0, 0, -0.64f};
  static constexpr plat::Vec3 kMachineAreaSize{1, 1, 0.2f};

  std::vector<plat::Color> colors;  // spray colour of body colour k at k - 1

  void start() override;
  // The cargo box ("cargoBox") takes on the new colour as the body does.
  void update() override;

  void onBtn();
  void paintBtns(int num);
  // Called by the spray machine once the new body is fully painted.
  void onBtnCheck();
  // A touch on the spray machine while no colour is chosen (its cover "colorTap" sends it):
  // the paint pots shake, to show that a colour comes first.
  void machineTouched();

 private:
  // Arms the spray machine: a fresh `paintmachine` and its touch area, switched off unless a
  // colour was chosen in the moment before (it then takes effect at once).
  void newColor();
  void next();

  // The machine's own touch area takes the finger while painting, its cover's otherwise.
  void setMachineTouch();

  bool painting = false;  // a colour is chosen and not yet fully painted
};
