#include "platform/host/HeadlessHost.h"

#include "platform/core/World.h"

namespace plat {

bool HeadlessHost::screenshot(World& world, const std::string& path) {
  world.log.write("screenshot not available yet: " + path);
  return false;
}

}  // namespace plat
