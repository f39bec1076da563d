#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// A weld seam (weldline1 to weldline3): every physics step that the torch's tip "torch_col"
// stays on the seam takes 0.007 off the seam's opacity; once the opacity is used up the seam
// is finished, removes itself, its body and its volume, takes the torch's drag away and tells
// the controller. Progress is kept between contacts.
class welding_col : public plat::Component {
  PLAT_COMPONENT(welding_col)
 public:
  static constexpr float kFadePerStep = 0.007f;

  void start() override;
  void onTriggerStay(plat::BoxVolume& other) override;
  void onTriggerExit(plat::BoxVolume& other) override;

 private:
  void finish();
  plat::Vec3 pos;  // the seam's world position when the component started
};
