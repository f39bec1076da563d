/*
 * Turns a failure count into waits: 2, 4, 8 up to 64 seconds, then 120 rather than 128.
 */
#include "ads/AdRetry.h"

#include <algorithm>

float AdRetry::failed(double now) {
  pause_ = pause_ <= 0 ? kFirst : std::min(kMost, pause_ * 2);
  at_ = now + pause_;
  return pause_;
}

bool AdRetry::due(double now) {
  if (at_ < 0 || now < at_) return false;
  at_ = -1;
  return true;
}
