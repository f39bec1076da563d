#pragma once
// A world seen through a "Main Camera" on a 960 x 640 screen, with the stand-in ad network
// online (the test says when it is not) and a finger driven through the input model. Frames
// advance game and real time alike.
#include <algorithm>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/core/World.h"
#include "platform/host/Loop.h"
#include "platform/input/Input.h"
#include "platform/system/System.h"
#include "platform/view/Camera.h"
#include "platform/view/Screen.h"

namespace ads_test {

struct Scene {
  plat::World world;
  plat::AdNetwork& net = world.service<plat::AdNetwork>();
  bool online = true;

  Scene() {
    world.log.setEcho(false);
    world.prefs.openInMemory();
    world.service<plat::Screen>().width = 960;
    world.service<plat::Screen>().height = 640;
    world.service<plat::System>().launchBrowser = false;
    net.networkCheck = [this] { return online; };
    plat::Object* cam = world.create("Main Camera");
    cam->localPosition = {0, 0, -10};
    cam->add<plat::Camera>();
  }
  // The real reachability check, with --offline.
  void goOffline() {
    net.networkCheck = nullptr;
    world.service<plat::System>().offline = true;
  }

  void frame() { plat::runFrame(world, 1 / 60.0f, 1 / 60.0f); }
  // Runs frames until `seconds` more have passed.
  void run(double seconds) {
    double end = world.time.realTime + seconds - 1e-6;
    while (world.time.realTime < end) frame();
  }
  // Presses and lifts the finger at a world point, holding it for a few frames, then lets
  // 0.2 s pass (a sprite button sends its message after its release animation).
  void tap(plat::Vec3 at) {
    plat::Vec2 p = plat::Camera::main()->worldToScreen(at);
    auto& input = world.service<plat::Input>();
    input.pointerDown(p);
    for (int i = 0; i < 6; ++i) frame();
    input.pointerUp();
    for (int i = 0; i < 12; ++i) frame();
  }
  // Taps the middle of the active object `name` (nothing when there is none).
  void tapObject(const std::string& name) {
    if (plat::Object* o = world.find(name)) tap(o->position());
  }

  int count(const std::string& line) const {
    auto& l = world.log.lines();
    return static_cast<int>(std::count(l.begin(), l.end(), line));
  }
  // Lines that begin with `prefix`.
  int countStarting(const std::string& prefix) const {
    auto& l = world.log.lines();
    return static_cast<int>(
        std::count_if(l.begin(), l.end(), [&](auto& s) { return s.rfind(prefix, 0) == 0; }));
  }
};

}  // namespace ads_test
