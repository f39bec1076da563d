#include "stations/common/FrameSteps.h"

#include <algorithm>
#include <cmath>

namespace station {

int FrameSteps::advance(double dt) {
  carry_ += std::max(0.0, dt);
  // A frame of exactly 1/60 s in float falls a hair short or long of kStep: the tolerance
  // keeps 60 Hz at one step a frame.
  int due = static_cast<int>(std::floor(carry_ / kStep + 1e-3));
  carry_ = std::max(0.0, carry_ - due * kStep);
  if (due > kMostPerFrame) {
    due = kMostPerFrame;
    carry_ = 0;
  }
  return due;
}

}  // namespace station
