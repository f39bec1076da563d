#pragma once
#include "stations/common/DragPlayer.h"

// Plays the interior station like a child who always does the right thing: each part onto
// its outline as it is offered, then "next".
class InteriorAutoplay : public station::DragPlayer {
 public:
  std::vector<autoplay::Part> parts() const override;

 protected:
  plat::Object* offered() const override;
  bool carriesDrag(const plat::Object& o) const override;
  bool done() const override;
};
