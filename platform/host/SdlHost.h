#pragma once
#include <memory>
#include <string>

#include "platform/host/Host.h"

namespace plat {

class Renderer;
struct Options;

// The real host: an SDL window titled "Trukko" (resizable, 3:2, high-DPI aware; F11 toggles
// full screen), the renderer SdlHostRenderer.h chooses (vsync where it has it, else paced at 60
// frames a second; a frame presents only what changed where it can) and real frame times (at
// most 0.1 s a frame). The Screen
// follows the drawable's real size on every size change, so the picture always fits. Mouse and
// touch events feed the input model in drawable pixels (the first finger down is the primary
// pointer; SDL's mouse made up from touches is ignored); Escape and the Android back key are the
// back key; closing the window quits; losing the focus or minimising the window pauses the
// game (Focus.h) until the window is looked at again. F12 saves the frame as PNG, F3 shows the
// touch areas
// and the name of the object under the pointer.
class SdlHost : public Host {
 public:
  SdlHost();
  ~SdlHost() override;
  // Opens the window; "" or why there is no display.
  std::string open(World& world, const Options& options);

  void pollEvents(World& world) override;
  void nextFrameTime(float& dt, float& realDt) override;
  void draw(World& world) override;
  bool screenshot(World& world, const std::string& path) override;
  // The renderer that draws the frames (benchmarks draw beside the game through its target).
  Renderer& renderer();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
