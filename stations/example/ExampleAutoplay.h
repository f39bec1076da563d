#pragma once
#include "stations/common/DragPlayer.h"

// Plays the example station like a child who always does the right thing: part1 onto its
// outline, then "next". The smallest autoplay, the pattern for a new station's.
class ExampleAutoplay : public station::DragPlayer {
 public:
  std::vector<autoplay::Part> parts() const override;

 protected:
  plat::Object* offered() const override;
  bool carriesDrag(const plat::Object& o) const override;
  bool done() const override;
};
