#pragma once
#include "platform/core/World.h"

namespace plat {

enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown, Auto };

// The pixel size of what is drawn (the window's drawable area, or the headless target), and
// the orientation the game asked for (recorded; a desktop does not turn).
struct Screen : Service {
  int width = 960;
  int height = 640;
  Orientation orientation = Orientation::LandscapeLeft;
};

// The current World's screen: made on first use, it lives as long as the World.
inline Screen& screen() {
  return World::current().service<Screen>();
}

}  // namespace plat
