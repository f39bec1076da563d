#pragma once
#include <deque>

#include "platform/core/Handle.h"
#include "platform/core/World.h"

// How the grown-ups' gate has been answered in this run (it lives as long as the World): a
// failed try makes the guarded buttons wait a moment before they take the next one, and three
// failed tries within a minute shut them for half a minute. A mashing finger so makes only a
// few tries a minute, each with a chance of 1 in 729. Times are the real clock's seconds
// (plat::Time::realTime), which stands still while the game is paused.
class GateTries : public plat::Service {
 public:
  static constexpr double kPause = 1;           // after a failed try, before the next
  static constexpr double kWindow = 60;         // failed tries are counted over this long
  static constexpr int kFailuresToShut = 3;     // this many within the window shut the buttons
  static constexpr double kShut = 30;           // for this long
  static constexpr float kShakeSeconds = 0.4f;  // a shut button's shake when it is touched

  // Whether a guarded button may open the gate at `now`.
  bool mayTry(double now) const { return now >= nextTry; }
  // Whether the guarded buttons are shut at `now` (three failed tries within the window).
  bool shut(double now) const { return now < shutUntil; }
  // Counts a failed try that ended at `now`: the pause, and the shut buttons after the third
  // within the window (each failure counts while it is younger than the window, so a try
  // right after the buttons open again shuts them again).
  void failed(double now);
  // The gentle answer of a guarded button touched while it waits: a small shake that ends where
  // it began (a shake already running is not doubled).
  void shake(plat::Object& button, double now);

 private:
  std::deque<double> failures;  // when each failed try within the window ended
  double nextTry = 0, shutUntil = 0;
  plat::Handle<plat::Object> shaking;
  double shakeEnds = 0;
};
