/*
 * Gives a run without a window its constant frame time and, on request, draws the world offscreen
 * and saves the picture as PNG.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/core/World.h"
#include "platform/render/Offscreen.h"
#include "platform/view/Screen.h"

namespace plat {

// The rate must not be zero, as it is the divisor; 50 frames per second give steps of 0.02 s.
HeadlessHost::HeadlessHost(int fps) : dt_(1.0f / static_cast<float>(fps)) {}
// Defined here because unique_ptr needs the complete Offscreen type to destroy it.
HeadlessHost::~HeadlessHost() = default;

bool HeadlessHost::screenshot(World& world, const std::string& path) {
  Screen& screen = world.service<Screen>();
  if (!target_ || target_->width() != screen.width || target_->height() != screen.height)
    target_ = std::make_unique<Offscreen>(screen.width, screen.height);
  if (!target_->ok()) {
    world.log.warn("screenshot failed: no picture of " + std::to_string(screen.width) + "x" +
                   std::to_string(screen.height));
    return false;
  }
  target_->draw(world);
  if (std::string why; !savePng(target_->read(), path, &why)) {
    world.log.warn("screenshot failed: cannot write " + path + " (" + why + ")");
    return false;
  }
  return true;
}

}  // namespace plat
