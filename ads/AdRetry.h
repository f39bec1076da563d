#pragma once

// When an advert that failed to load is tried again: 2 s after the first failure, the pause
// doubling with every further failure up to 2 minutes, and back to 2 s once a load succeeds.
// Without it a network with no fill or no connection would be asked again at once, for ever.
// Times are seconds of real time.
class AdRetry {
 public:
  static constexpr float kFirst = 2;
  static constexpr float kMost = 120;

  // Plans the next try after a failure at `now`; returns its pause.
  float failed(double now);
  // A load succeeded: the next failure waits kFirst again.
  void succeeded() { pause_ = 0; }
  // A load was started some other way: the planned try is dropped (the pause is kept).
  void cancel() { at_ = -1; }
  // True once, at the first call at or after the planned try.
  bool due(double now);
  bool planned() const { return at_ >= 0; }

 private:
  float pause_ = 0;  // of the last failure; 0 before the first or after a success
  double at_ = -1;   // when the planned try is due; -1 when none is planned
};
