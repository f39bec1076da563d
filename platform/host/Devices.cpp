#include "platform/host/Devices.h"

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
  System& system = world.service<System>();
  system.launchBrowser = !options.headless;
  system.offline = options.offline;
}

}  // namespace plat
