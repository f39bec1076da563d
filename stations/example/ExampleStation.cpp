/*
 * Runs a one-part station: `update` advances the loading bar, whose completion calls `offerPart`;
 * the part's drag later calls `placed`, which reveals the button that leads to `next`.
 */
#include "stations/example/ExampleStation.h"

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "shell/base/SceneCamera.h"
#include "stations/common/Motion.h"
#include "stations/common/TouchArea.h"
#include "stations/example/example_drag.h"

PLAT_DEFINE_TYPE(ExampleStation, t.field("loadingscene", &ExampleStation::loadingscene)
                                     .field("bar", &ExampleStation::bar)
                                     .op("placed", &ExampleStation::placed)
                                     .op("next", &ExampleStation::next))

void ExampleStation::start() {
  scene_camera::setAspect();
  startLoading();
}

void ExampleStation::update() {
  advanceLoading([this] { offerPart(); });
}

void ExampleStation::offerPart() {
  plat::Object* part = plat::find("part1");
  if (!part) return;
  // The drag is attached only here, so the part cannot be moved while the loading cover is still
  // up.
  part->add<example_drag>();
  station::fitTouchArea(*part);  // the whole part takes a touch, and never less than a finger
  station::wiggle(part);
}

void ExampleStation::placed() {
  revealNextButton();
}

void ExampleStation::next() {
  plat::loadScene("Main");
}
