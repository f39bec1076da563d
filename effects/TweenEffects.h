#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// Attention effects that issue one hash-table tween on their own object when the scene
// starts and leave it running: bobbing arrows, wobbling and pulsing buttons, spinning things.
// Position targets are world positions from where the object stands then, at depth 0.

// Breathes the x scale to 0.98 and back (speed 0.1, linear).
class ArrowEffect : public plat::Component {
  PLAT_COMPONENT(ArrowEffect)
 public:
  void start() override;
};

// Bobs 0.2 units down and back (0.5 s, out-sine).
class DownArrowEffect : public plat::Component {
  PLAT_COMPONENT(DownArrowEffect)
 public:
  void start() override;
};

// Bobs 0.2 units right and back (0.5 s, out-sine): an arrow pointing left nudges forward.
class LeftArrowEffect : public plat::Component {
  PLAT_COMPONENT(LeftArrowEffect)
 public:
  void start() override;
};

// Tilts 5 degrees, then swings between +5 and -5 degrees at 45 degrees per second.
class ButtonEffect : public plat::Component {
  PLAT_COMPONENT(ButtonEffect)
 public:
  void start() override;
};

// Pulses the x and y scale to 1.1 and back (0.5 s, out-elastic).
class ScaleBtnEffect : public plat::Component {
  PLAT_COMPONENT(ScaleBtnEffect)
 public:
  void start() override;
};

// Tilts 5 degrees, then turns clockwise at 20 degrees per second for about twelve minutes.
class Rotation : public plat::Component {
  PLAT_COMPONENT(Rotation)
 public:
  void start() override;
};

// Spins clockwise at 45 degrees per second without end (two turns a pass, then restart).
class LoopRotate : public plat::Component {
  PLAT_COMPONENT(LoopRotate)
 public:
  void start() override;
};
