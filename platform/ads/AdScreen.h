#pragma once
#include <string>

#include "platform/ads/AdSurface.h"
#include "platform/ads/AdUnit.h"
#include "platform/core/Object.h"

namespace plat {

class AdNetwork;
class TextLabel;

// What the ad network draws, as objects under the root "ads" (kept across scenes), laid out
// every step:
//   "adBannerCanvas" a Canvas (order bannerOrder) holding
//     "adBanner"     Sprite "UI/ad_banner", a strip across the top (or bottom) of the
//                    camera's picture in the picture's width (never over the bars, never
//                    stretched: at the image's own shape), active while a banner is showing
//                    and no full-screen ad covers it.
//   "adInterstitial" Sprite "UI/ad_interstitial" over the whole screen (world space, through
//                    the main camera), drawn above every sprite of the world;
//   "adRewarded"     the same picture, with its countdown in a TextLabel child. Their
//                    full-screen touch areas lie in front of every other volume, so they take
//                    all touches.
//   "adClose"        Sprite "UI/btn_close" over the picture's close cross, with a touch area
//                    in front of its ad (a rewarded ad gets it when its countdown has ended).
class AdScreen {
 public:
  explicit AdScreen(AdNetwork& network) : network_(network) {}

  // Sorting orders: above anything a scene draws.
  static constexpr int bannerOrder = 30000;
  static constexpr int overlayOrder = 32000;
  // Banner height, close button size and its touch area as shares of the screen's height. The
  // close button is 64 px on the 640 px reference screen, clearly above the about 48 dp real
  // networks use; its touch area reaches beyond it all round.
  static constexpr float bannerShare = 0.12f;
  // "UI/ad_banner" is 1500 x 120: width / height.
  static constexpr float bannerAspect = 12.5f;
  static constexpr float closeShare = 0.1f;
  static constexpr float closeTouchShare = 0.15f;

  // Makes the root "ads" with the component that runs the network's step.
  void ensureRoot();
  // Puts a full-screen ad up; false when one is already on screen.
  bool open(FullScreenAd& ad, double now);
  bool overlayShowing() const { return overlay_.get() != nullptr; }
  // Takes the full-screen ad down; its ad, if it still lives, is told it closed.
  void close();
  // A finger lifted on one of the drawn ads.
  void touched(AdTouch::Part part);
  // The full-screen ad's close button, when it has one.
  Object* closeButton() const { return close_.get(); }
  // Runs the rewarded countdown and lays the objects out to the main camera.
  void update(double now);

  Object* root() const { return root_.get(); }

 private:
  Object* makePart(const std::string& name, Object* parent, const std::string& image, int order,
                   AdTouch::Part part);
  TextLabel* addLabel(Object* on, const std::string& text, int order);
  void countDown(double now);
  void layoutBanner();
  void layoutOverlay();

  AdNetwork& network_;
  // Someone else may destroy these objects: the handles then read empty.
  Handle<Object> root_;
  Handle<Object> banner_;  // under its canvas
  Handle<Object> overlay_;
  Handle<Object> close_;
  Handle<TextLabel> label_;        // the full-screen ad's caption (the countdown)
  unsigned long shownSerial_ = 0;  // the ad on screen
  AdFormat shownFormat_ = AdFormat::Interstitial;
  double rewardAt_ = 0;  // when the rewarded countdown ends
  int secondsShown_ = -1;
  bool rewarded_ = false;
};

}  // namespace plat
