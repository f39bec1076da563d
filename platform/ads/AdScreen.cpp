#include "platform/ads/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLabel.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/Screen.h"

namespace plat {

void AdScreen::ensureRoot() {
  if (root_) return;
  World& world = network_.world();
  root_ = world.create("ads");
  root_->keepAcrossScenes();
  root_->add<AdPump>();
  Object* layer = world.create("adBannerCanvas", root_.get());
  layer->add<Canvas>()->order = bannerOrder;
  banner_ = world.create("adBanner", layer);
  banner_->add<Sprite>()->image = "UI/ad_banner";
  banner_->setActive(false);
}

TextLabel* AdScreen::addLabel(Object* on, const std::string& text, int order) {
  auto* label = network_.world().create(on->name + "Text", on)->add<TextLabel>();
  label->text = text;
  label->color = {0.1f, 0.1f, 0.1f, 1};
  label->bold = true;
  label->order = order;
  return label;
}

Object* AdScreen::makePart(const std::string& name, Object* parent, const std::string& image,
                           int order, AdTouch::Part part) {
  Object* o = network_.world().create(name, parent);
  auto* sprite = o->add<Sprite>();
  sprite->image = image;
  sprite->order = order;
  o->add<BoxVolume>()->size = {1, 1, 0.2f};
  o->add<AdTouch>()->part = part;
  return o;
}

bool AdScreen::open(FullScreenAd& ad, double now) {
  ensureRoot();
  if (overlay_ || !root_) return false;
  shownSerial_ = ad.serial_;
  shownFormat_ = ad.format();
  bool rewarded = shownFormat_ == AdFormat::Rewarded;
  overlay_ = makePart(rewarded ? "adRewarded" : "adInterstitial", root_.get(), "UI/ad_interstitial",
                      overlayOrder, AdTouch::Body);
  if (rewarded) label_ = addLabel(overlay_.get(), "", overlayOrder + 1);
  rewarded_ = false;
  secondsShown_ = -1;
  rewardAt_ = now + network_.rewardSeconds;
  if (!rewarded)
    close_ = makePart("adClose", overlay_.get(), "UI/btn_close", overlayOrder + 2, AdTouch::Close);
  layoutOverlay();
  return true;
}

void AdScreen::close() {
  if (!overlay_) return;
  overlay_->destroy();
  overlay_ = close_ = nullptr;
  label_ = nullptr;
  network_.post(shownSerial_, AdEventKind::Closed);
  shownSerial_ = 0;
}

void AdScreen::touched(AdTouch::Part part) {
  switch (part) {
    case AdTouch::Close:
      close();
      break;
    case AdTouch::Body:
      if (shownFormat_ == AdFormat::Interstitial)
        network_.post(shownSerial_, AdEventKind::LeftApplication);
      break;
  }
}

void AdScreen::update(double now) {
  if (!root_) return;
  countDown(now);
  layoutBanner();
  layoutOverlay();
}

void AdScreen::countDown(double now) {
  if (!overlay_ || shownFormat_ != AdFormat::Rewarded || rewarded_) return;
  int left = static_cast<int>(std::ceil(rewardAt_ - now - 1e-6));
  if (left > 0) {
    if (left == secondsShown_) return;
    network_.world().log.write("Rewarded test ad: " + std::to_string(left));
    if (label_) label_->text = "Reward in " + std::to_string(left) + " s";
    secondsShown_ = left;
    return;
  }
  rewarded_ = true;
  network_.world().log.write("Rewarded test ad: reward earned");
  if (label_) label_->text = "Reward earned";
  network_.post(shownSerial_, AdEventKind::EarnedReward);
  close_ = makePart("adClose", overlay_.get(), "UI/btn_close", overlayOrder + 2, AdTouch::Close);
}

namespace {
// Stretches the object's sprite and touch area over a w x h rectangle centred at `at`.
void place(Object* o, Vec3 at, float w, float h) {
  if (!o) return;
  o->setPosition(at);
  if (auto* s = o->get<Sprite>()) s->size = {w, h};
  if (auto* v = o->get<BoxVolume>()) v->size = {w, h, 0.2f};
}
}  // namespace

void AdScreen::layoutBanner() {
  if (!banner_) return;
  // A full-screen ad covers the banner too.
  const BannerView* b = overlay_ ? nullptr : network_.shownBanner();
  banner_->setActive(b != nullptr);
  Object* layer = banner_->parent();
  const Canvas* canvas = layer ? layer->get<Canvas>() : nullptr;
  if (!b || !canvas) return;
  // The camera's picture (the whole screen without one) in the canvas's reference pixels,
  // which are centred on the screen. The strip keeps its image's shape: as wide as the picture
  // and bannerShare of its height, or narrower where that would make it taller.
  const Screen& s = screen();
  float scale = canvas->scaleFor(s.width, s.height);
  Camera* cam = Camera::main();
  Camera::Rect v =
      cam ? cam->viewport(s.width, s.height) : Camera::Rect{0, 0, float(s.width), float(s.height)};
  float w = v.w / scale, h = v.h / scale;
  float bh = std::min(h * bannerShare, w / bannerAspect), bw = bh * bannerAspect;
  float cx = (v.x + v.w / 2 - s.width / 2.0f) / scale;
  float cy = (s.height / 2.0f - (v.y + v.h / 2)) / scale;
  float y = b->position() == AdPosition::Top ? cy + (h - bh) / 2 : cy - (h - bh) / 2;
  banner_->localPosition = {cx, y, 0};
  banner_->get<Sprite>()->size = {bw, bh};
}

void AdScreen::layoutOverlay() {
  Camera* cam = Camera::main();
  if (!overlay_ || !cam) return;
  // The whole screen (bars included) in world units, nearer to the camera than any scene
  // object (the camera looks along +z), so ray tests meet the ad first; the close button lies
  // in front of its ad.
  const Screen& s = screen();
  Vec3 topLeft = cam->screenToWorld({0, 0});
  Vec3 bottomRight = cam->screenToWorld({float(s.width), float(s.height)});
  float w = bottomRight.x - topLeft.x, h = topLeft.y - bottomRight.y;
  float z = cam->object().position().z;
  Vec3 mid = (topLeft + bottomRight) * 0.5f;
  place(overlay_.get(), {mid.x, mid.y, z + 0.5f}, w, h);
  // The caption sits on the picture's blank button, the close button on its cross.
  if (label_) {
    label_->object().setPosition({mid.x, mid.y - h * 0.37f, z + 0.4f});
    label_->size = h * 0.045f;
  }
  if (close_) {
    close_->setPosition({topLeft.x + w * 0.946f, topLeft.y - h * 0.059f, z + 0.3f});
    close_->get<Sprite>()->size = {h * closeShare, h * closeShare};
    close_->get<BoxVolume>()->size = {h * closeTouchShare, h * closeTouchShare, 0.2f};
  }
}

}  // namespace plat
