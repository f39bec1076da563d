#include "stations/example/ExampleStation.h"

#include "platform/core/World.h"
#include "platform/view/Camera.h"
#include "shell/LoadingStation.h"
#include "stations/common/Motion.h"
#include "stations/example/example_drag.h"

PLAT_DEFINE_TYPE(ExampleStation,
                 t.op("placed", &ExampleStation::placed).op("next", &ExampleStation::next))

void ExampleStation::start() {
  if (plat::Camera* main = plat::Camera::main()) main->aspect = 1.5f;
  if (plat::Object* part = plat::find("part1")) {
    part->add<example_drag>();
    station::wiggle(part);
  }
}

void ExampleStation::placed() {
  revealNextButton();
}

void ExampleStation::next() {
  plat::loadScene("Main");
}
