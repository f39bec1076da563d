#include "platform/host/Devices.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/audio/AudioDevice.h"
#include "platform/host/Options.h"
#include "platform/system/System.h"

namespace plat {

void openDevices(World& world, const Options& options) {
  AudioDevice& audio = world.service<AudioDevice>();
  if (options.headless && !options.audioOut.empty())
    audio.openRender(options.audioOut);
  else if (options.headless)
    audio.openSilent();
  else
    audio.openReal();
#ifdef __EMSCRIPTEN__
  // The page fetches its second package after the first frame (tools/web/index.html): until
  // it is in, a sound missing now may still come.
  audio.filesOnTheirWay = [] { return EM_ASM_INT(return Module.trukkoRestIn ? 0 : 1;) != 0; };
#endif
  System& system = world.service<System>();
  system.launchBrowser = !options.headless;
  system.offline = options.offline;
}

}  // namespace plat
