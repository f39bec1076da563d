#pragma once
#include "stations/common/DragPlayer.h"

// Plays the engine station like a child who always does the right thing: each offered part
// onto its outline, the bottle into its drop zone, then "next".
class EngineAutoplay : public station::DragPlayer {
 public:
  std::vector<autoplay::Part> parts() const override;

 protected:
  plat::Object* offered() const override;
  bool carriesDrag(const plat::Object& o) const override;
  plat::Vec3 goalOf(const plat::Object& o) const override;
  bool done() const override;
};
