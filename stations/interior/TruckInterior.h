#pragma once
#include "shell/base/LoadingStation.h"

// The interior station's controller, on the scene object "TruckInterior". Its step routine
// `showPart` offers part1 to part20 one at a time: each moves to its presentation spot and
// then carries `interiror_drag`, which runs `showPart` again once the part is placed. After
// the twentieth the "next" button springs up. The shared loading screen covers the start.
class TruckInterior : public LoadingStation {
  PLAT_COMPONENT(TruckInterior)
 public:
  static constexpr int kParts = 20;
  // Where each part in turn is brought (its local position): the presentation spot, which
  // the art is drawn around (the layout test checks the scene and its layout against it).
  static constexpr plat::Vec3 kOffer{0, 0.9f, 1};

  void start() override;
  void update() override;

  // The step routine: offers the next part, or shows the way out after the last.
  void showPart();
  // Whether the twentieth part has been offered.
  bool allOffered() const { return counter >= kParts; }
  // How many parts have been offered so far.
  int offeredCount() const { return counter; }

 private:
  void dragPart();
  void next();

  int counter = 0;  // the part most recently offered; never above kParts
};
