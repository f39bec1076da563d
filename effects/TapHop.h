#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/TypeBuilder.h"

// Something that looks touchable answers a touch: its object hops (grows to `hop` times its
// size and back in 0.35 s; a touch during a hop does not hop again), its audio source plays
// when it has one, and `message` goes to `target` when both are given. Needs a touch area on its
// object.
class TapHop : public plat::Component {
  PLAT_COMPONENT(TapHop)
 public:
  plat::Handle<plat::Object> target;
  std::string message;
  float hop = 1.12f;  // 1: no hop

  void start() override;
  void onFingerDown() override;

 private:
  plat::Vec3 rest_{1, 1, 1};  // the scale it springs back to
  double hopEnds_ = 0;        // game time the running hop ends
};
