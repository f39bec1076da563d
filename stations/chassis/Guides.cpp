/*
 * Finds an outline's guide sprite by its name and switches its colour between opaque and clear.
 */
#include "stations/chassis/Guides.h"

#include "stations/common/Sprites.h"

namespace chassis {

namespace {
std::string guideOf(const std::string& outline) {
  return outline + "_guide";
}
}  // namespace

void showGuide(const std::string& outline) {
  station::setColor(station::spriteOf(guideOf(outline)), station::kOpaque);
}

void hideGuide(const std::string& outline, float seconds) {
  // Zero or negative seconds set the colour directly, without a tween.
  if (seconds > 0)
    station::fadeTo(station::spriteOf(guideOf(outline)), station::kClear, seconds);
  else
    station::setColor(station::spriteOf(guideOf(outline)), station::kClear);
}

}  // namespace chassis
