/*
 * Scrolls a shared material's texture by writing an offset worked out from the running time each
 * frame. start() prepares the rest: it finds the material, saves the offset that onDisable() puts
 * back, and sets the lap from which update() notices a wrap.
 */
#include "effects/bgScrollling.h"

#include <cmath>
#include <cstdio>

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Materials.h"
#include "platform/render/Particles.h"
#include "platform/render/Sprite.h"

PLAT_DEFINE_TYPE(bgScrollling, t.field("speed", &bgScrollling::speed))

void bgScrollling::start() {
  // Kept by name: when the scene is left the sprite goes with this component.
  auto* sprite = object().get<plat::Sprite>();
  material_ = sprite ? sprite->material : std::string();
  savedOffset = plat::materials().offset(material_);
  started_ = true;
  // Taking the current lap avoids a false wrap on the first frame: at time 10 and speed 0.25 it is
  // 2, not 0.
  lap_ = std::floor(plat::time().time * speed);
  for (const char* name : {"collision", "partical1"}) {
    plat::Object* o = plat::find(name);
    auto* effect = o ? o->get<plat::Particles>() : nullptr;
    if (!effect) continue;
    effect->order = 50;
    effect->play();
  }
}

void bgScrollling::update() {
  if (material_.empty()) return;
  double turns = plat::time().time * speed;
  float x = static_cast<float>(plat::wrap(turns, 1));
  // Testing for a difference also catches a negative speed, whose laps count downwards.
  if (double lap = std::floor(turns); lap != lap_) {
    lap_ = lap;
    char text[32];
    std::snprintf(text, sizeof text, "X1 :%g", x);
    plat::log(text);
  }
  plat::materials().setOffset(material_, {x, 0});
}

void bgScrollling::onDisable() {
  if (started_ && !material_.empty()) plat::materials().setOffset(material_, savedOffset);
}
