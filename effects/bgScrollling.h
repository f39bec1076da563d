#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// Scrolls the main texture of its sprite's shared material (platform/render/Materials.h):
// at running time t the offset is (wrap(t * speed, 1), 0), so every sprite of that material
// slides along. When it starts it keeps the offset it found and plays the particle effects of
// "collision" and "partical1" (those the scene has) at sorting order 50; when it is disabled,
// or its scene is left, it puts the offset it found back. Each time the offset wraps around it
// logs "X1 :" and the new offset. A sprite without a material has nothing to scroll.
class bgScrollling : public plat::Component {
  PLAT_COMPONENT(bgScrollling)
 public:
  float speed = 0;         // texture widths per second
  plat::Vec2 savedOffset;  // the material's offset when the component started

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  // The material of the object's sprite, found when it starts; empty when it has none.
  std::string material_;
  bool started_ = false;
  double lap_ = 0;  // whole texture widths scrolled at the last frame: a change is a wrap
};
