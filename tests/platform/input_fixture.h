#pragma once
// A world seen through a "Main Camera", with touch areas and a finger driven through the
// input model's source functions, one runFrame at a time.
#include "platform/core/World.h"
#include "platform/host/Loop.h"
#include "platform/input/FingerEvents.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxVolume.h"
#include "platform/view/Camera.h"
#include "platform/view/Screen.h"

namespace input_test {

struct Scene {
  plat::World world;
  plat::Camera* camera;

  // A 960 x 640 screen (the camera's own 1.5 shape), camera at z = -10 looking at the origin.
  Scene() {
    setScreen(960, 640);
    plat::Object* o = world.create("Main Camera");
    o->localPosition = {0, 0, -10};
    camera = o->add<plat::Camera>();
  }
  void setScreen(int w, int h) {
    world.service<plat::Screen>().width = w;
    world.service<plat::Screen>().height = h;
  }
  // An object at `at` with a touch area of `size` (centred on it).
  plat::Object* area(const char* name, plat::Vec3 at, plat::Vec3 size = {1, 1, 0.2f}) {
    plat::Object* o = world.create(name);
    o->localPosition = at;
    o->add<plat::BoxVolume>()->size = size;
    return o;
  }
  void frame() { plat::runFrame(world, 1 / 60.0f, 1 / 60.0f); }
  plat::Vec2 screenOf(plat::Vec3 w) const { return camera->worldToScreen(w); }
  plat::Input& input() { return world.service<plat::Input>(); }
  // The finger, at world points (converted through the camera); each call runs one frame.
  void down(plat::Vec3 w) {
    input().pointerDown(screenOf(w));
    frame();
  }
  void move(plat::Vec3 w) {
    input().pointerMove(screenOf(w));
    frame();
  }
  void up() {
    input().pointerUp();
    frame();
  }
  plat::BoxVolume* pressed() { return world.service<plat::FingerEvents>().pressed(); }
};

}  // namespace input_test
