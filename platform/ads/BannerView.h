#pragma once
#include <string>

#include "platform/ads/AdUnit.h"

namespace plat {

// Banner sizes: SmartBanner spans the full width of the screen.
enum class AdSize { SmartBanner };
// Where a banner is anchored.
enum class AdPosition { Top, Bottom };

// A banner: a strip across the screen, drawn once it has loaded and while it is not hidden.
// It starts out shown.
class BannerView : public AdUnit, public LeavingAdEvents {
 public:
  BannerView(const std::string& unitId, AdSize size, AdPosition position)
      : AdUnit(AdFormat::Banner, unitId), size_(size), position_(position) {}

  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  // Loaded and not hidden: on screen.
  bool showing() const { return isLoaded() && visible_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

 private:
  void deliver(AdEventKind kind, const std::string& message) override { raise(kind, message); }
  AdSize size_;
  AdPosition position_;
  bool visible_ = true;
};

}  // namespace plat
