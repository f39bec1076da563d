/*
 * Puts interstitial, rewarded and banner ads on a simulated screen and checks what the player sees
 * and can touch. Each test loads an ad, runs 3.1 s so that the load is sure to have ended, shows
 * it, and then looks up the ad's objects by name. Taps go through the input model and the camera
 * like a real finger, so they also show whether the ad or the game behind it receives the press.
 * Events go to a journal in the order they arrive, and the frames run inside a tap are enough to
 * deliver those it causes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLabel.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "tests/platform/ads_fixture.h"

namespace {

using Journal = std::vector<std::string>;

// Counts the finger presses that reach its object.
class PressCounter : public plat::Component {
  PLAT_COMPONENT(PressCounter)
 public:
  int downs = 0;
  void onFingerDown() override { ++downs; }
};
// There are no fields or operations to register, so the body only marks the builder t as used.
PLAT_DEFINE_TYPE(PressCounter, (void)t)

plat::AdRequest request() {
  return plat::AdRequest::Builder().addKeyword("game").build();
}

// The journal is a member and the ads are locals of the tests, so handlers that write to it never
// outlive it.
struct AdScreenTest : ::testing::Test {
  ads_test::Scene s;
  Journal j;
  PressCounter* game = nullptr;  // a touch area of the game, in front of the scene

  void SetUp() override {
    plat::Object* o = s.world.create("thing");
    // The box reaches 10 units to each side of the origin, so it lies under every point the tests
    // tap. Without an ad in front, each of those taps would be counted.
    o->add<plat::BoxVolume>()->size = {20, 20, 0.2f};
    game = o->add<PressCounter>();
  }
};

TEST_F(AdScreenTest, InterstitialTakesEveryTouchUntilItsCloseButton) {
  plat::InterstitialAd ad("unit");
  ad.onAdOpening.subscribe([&] { j.push_back("opening"); });
  ad.onAdClosed.subscribe([&] { j.push_back("closed"); });
  ad.onAdLeavingApplication.subscribe([&] { j.push_back("left"); });
  ad.load(request());
  s.run(3.1);
  ad.show();
  plat::Object* shown = s.world.find("adInterstitial");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->get<plat::Sprite>()->image, "UI/ad_interstitial");
  EXPECT_GE(shown->get<plat::Sprite>()->order, plat::AdScreen::overlayOrder);

  // Everywhere on the screen, the bars included, the ad is in front of the game.
  auto& screen = s.world.service<plat::Screen>();
  screen.width = 1200;  // wider than the camera's picture: bars left and right
  s.frame();
  // All four points miss the close button. Each tap therefore counts as a click on the ad, which
  // gives one "left" line per tap and leaves the ad open.
  for (plat::Vec3 at : {plat::Vec3{0, 0, 0}, {-7, 4, 0}, {7, -4.5f, 0}, {-8.5f, 0, 0}}) s.tap(at);
  EXPECT_EQ(game->downs, 0);
  EXPECT_EQ(s.world.find("adInterstitial"), shown);
  EXPECT_EQ(j, (Journal{"opening", "left", "left", "left", "left"}));

  s.tapObject("adClose");
  EXPECT_EQ(s.world.find("adInterstitial"), nullptr);
  EXPECT_EQ(j.back(), "closed");
  // The control for the check above: the same centre point reaches the game once the ad is gone,
  // so the zero count was the ad's doing.
  s.tap({0, 0, 0});
  EXPECT_EQ(game->downs, 1);
}

// The close button is at least as big as real networks draw theirs (about 48 dp; 64 px on
// the 640 px high reference screen), on the screen, and its touch area covers all of it.
TEST_F(AdScreenTest, CloseButtonIsBigAndItsTouchAreaCoversIt) {
  // The minimum grows with the screen height: 64 px at 640 high, and 64 * 1080 / 640 = 108 px at
  // 1080 high.
  for (auto [w, h] : {std::pair{960, 640}, {1200, 640}, {1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    // Each size gets a scene of its own, with the screen set before the ad is shown, so no layout
    // carries over from the previous size.
    ads_test::Scene t;
    t.world.service<plat::Screen>().width = w;
    t.world.service<plat::Screen>().height = h;
    plat::InterstitialAd ad("unit");
    ad.load(request());
    t.run(3.1);
    ad.show();
    t.frame();
    plat::Object* close = t.world.find("adClose");
    ASSERT_NE(close, nullptr);
    // Sprite and touch area are sized in world units, and this factor turns them into screen
    // pixels for the comparison.
    float perUnit = plat::Camera::main()->pixelsPerUnit();
    plat::Vec2 size = close->get<plat::Sprite>()->size;
    plat::Vec2 drawn{size.x * perUnit, size.y * perUnit};
    auto* area = close->get<plat::BoxVolume>();
    EXPECT_GE(drawn.x, 64.0f * h / 640);
    EXPECT_GE(drawn.y, 64.0f * h / 640);
    EXPECT_GE(area->size.x * perUnit, drawn.x);
    EXPECT_GE(area->size.y * perUnit, drawn.y);
    // The position is the button's centre, so half the drawn size on each side gives its edges.
    plat::Vec2 at = plat::Camera::main()->worldToScreen(close->position());
    EXPECT_GE(at.x - drawn.x / 2, 0);
    EXPECT_LE(at.x + drawn.x / 2, w);
    EXPECT_GE(at.y - drawn.y / 2, 0);
  }
}

TEST_F(AdScreenTest, RewardedAdCountsDownThenRewardsThenOffersItsClose) {
  plat::RewardedAd ad("unit");
  ad.onAdOpening.subscribe([&] { j.push_back("opening"); });
  ad.onUserEarnedReward.subscribe([&] { j.push_back("reward"); });
  ad.onAdClosed.subscribe([&] { j.push_back("closed"); });
  ad.onAdFailedToShow.subscribe([&](const std::string& m) { j.push_back("not shown: " + m); });
  // A refused show is reported through onAdFailedToShow, and like the other events it arrives with
  // the next frame.
  ad.show();  // not loaded yet
  s.frame();
  EXPECT_EQ(j, Journal{"not shown: The ad has not loaded."});
  // Cleared so that the later comparisons hold only the events of the successful show.
  j.clear();

  ad.load(request());
  s.run(3.1);
  ad.show();
  // Stops 0.1 s before the reward is due. The look for the close button has to come before the tap
  // below, because time moves on during the tap.
  s.run(s.net.rewardSeconds - 0.1);
  EXPECT_EQ(j, Journal{"opening"});
  EXPECT_EQ(s.world.find("adClose"), nullptr);  // no way out before the reward
  // A tap runs 6 + 12 = 18 frames, or 0.3 s, so the countdown ends while this one is under way.
  // The finger goes down before that, and the press still must not reach the game.
  s.tap({0, 0, 0});
  EXPECT_EQ(game->downs, 0);
  s.run(0.2);
  EXPECT_EQ(j, (Journal{"opening", "reward"}));
  // The countdown logs a line for each second left, three in all.
  EXPECT_EQ(s.count("Rewarded test ad: 3") + s.count("Rewarded test ad: 2") +
                s.count("Rewarded test ad: 1"),
            3);
  // The caption is a child of the ad's object, hence the search through its children.
  auto* caption = s.world.find("adRewarded")->getInChildren<plat::TextLabel>();
  EXPECT_EQ(caption->text, "Reward earned");

  s.tapObject("adClose");
  EXPECT_EQ(j, (Journal{"opening", "reward", "closed"}));
  EXPECT_EQ(s.world.find("adRewarded"), nullptr);
}

TEST_F(AdScreenTest, OneFullScreenAdAtATime) {
  plat::InterstitialAd first("unit");
  plat::RewardedAd second("unit");
  second.onAdFailedToShow.subscribe([&](const std::string& m) { j.push_back(m); });
  first.load(request());
  second.load(request());
  // Both ads are loaded by now, so the second can be refused only because the first is on the
  // screen.
  s.run(3.1);
  first.show();
  second.show();
  s.frame();
  EXPECT_EQ(j, Journal{"Another ad is showing."});
  EXPECT_EQ(s.world.find("adRewarded"), nullptr);
  // A show that succeeds uses the ad up, but a refused one must leave it loaded so that it can be
  // shown later.
  EXPECT_TRUE(second.isLoaded());  // still there for later
}

TEST_F(AdScreenTest, BannerIsAStripAcrossTheTopWhileLoadedAndShown) {
  plat::BannerView banner("unit", plat::AdSize::SmartBanner, plat::AdPosition::Top);
  banner.load(request());
  s.frame();
  EXPECT_EQ(s.world.find("adBanner"), nullptr);  // nothing before it has loaded
  s.run(3.1);
  plat::Object* strip = s.world.find("adBanner");
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(s.net.bannerShowing());
  // Under its canvas: reference pixels from the screen's centre; a 960 x 640 screen is
  // 1920 x 1280 of them.
  auto* sprite = strip->get<plat::Sprite>();
  EXPECT_EQ(sprite->image, "UI/ad_banner");
  // The strip spans the full 1920 reference pixels. Its centre plus half its height must reach
  // 640, half of 1280, which is the top edge.
  EXPECT_NEAR(sprite->size.x, 1920, 0.5);
  EXPECT_NEAR(strip->localPosition.y + sprite->size.y / 2, 640, 0.5);

  struct Step {
    const char* what;
    // A pointer to a member function lets the table name the call to make on the banner.
    void (plat::BannerView::*call)();
    bool shown;
  };
  // The steps act on one banner, so their order matters: show has to bring back what hide removed,
  // and destroy comes last because it is final.
  const Step steps[] = {{"hide", &plat::BannerView::hide, false},
                        {"show", &plat::BannerView::show, true},
                        {"destroy", &plat::BannerView::destroy, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    (banner.*step.call)();
    s.frame();
    EXPECT_EQ(s.world.find("adBanner") != nullptr, step.shown);
  }
}

// At odd window sizes the camera's picture has bars beside or above it: the banner stays on
// the picture, across its width, at its image's own shape.
TEST(AdBannerTest, KeepsItsShapeInsideThePicture) {
  struct Size {
    int w, h;
    plat::AdPosition at;
  };
  // 2000 x 600 is much wider than tall and 500 x 790 is taller than wide, so the bars fall on
  // different sides. Both edges are tried at each of these shapes.
  const Size sizes[] = {{960, 640, plat::AdPosition::Top},
                        {2000, 600, plat::AdPosition::Top},
                        {500, 790, plat::AdPosition::Top},
                        {2000, 600, plat::AdPosition::Bottom},
                        {500, 790, plat::AdPosition::Bottom}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.w << "x" << size.h
                                    << (size.at == plat::AdPosition::Top ? " top" : " bottom"));
    ads_test::Scene t;
    t.world.service<plat::Screen>().width = size.w;
    t.world.service<plat::Screen>().height = size.h;
    plat::BannerView banner("unit", plat::AdSize::SmartBanner, size.at);
    banner.load(request());
    t.run(3.1);
    plat::Object* strip = t.world.find("adBanner");
    ASSERT_NE(strip, nullptr);
    const auto* canvas = strip->parent()->get<plat::Canvas>();
    // Screen pixels per reference pixel, for example 0.5 on a 960 x 640 screen. Sizes and
    // positions under the canvas need it before they can be compared with the camera's picture.
    float scale = canvas->scaleFor(size.w, size.h);
    plat::Vec2 size2 = strip->get<plat::Sprite>()->size;
    plat::Vec2 half{size2.x * scale / 2, size2.y * scale / 2};
    // Positions count from the screen's centre with y upwards, while screen pixels count from the
    // top left with y downwards, hence the minus. At 960 x 640 a local y of 600 gives 320 - 600 *
    // 0.5 = 20 px from the top.
    plat::Vec2 mid{size.w / 2.0f + strip->localPosition.x * scale,
                   size.h / 2.0f - strip->localPosition.y * scale};
    plat::Camera::Rect picture = plat::Camera::main()->viewport(size.w, size.h);
    EXPECT_NEAR(half.x / half.y, plat::AdScreen::bannerAspect, 0.01);
    EXPECT_NEAR(mid.x - half.x, picture.x, 0.5);
    EXPECT_NEAR(mid.x + half.x, picture.x + picture.w, 0.5);
    // The edge that must touch the picture: the upper one for a top banner, the lower one for a
    // bottom banner.
    float edge = size.at == plat::AdPosition::Top ? mid.y - half.y : mid.y + half.y;
    EXPECT_NEAR(edge, size.at == plat::AdPosition::Top ? picture.y : picture.y + picture.h, 0.5);
  }
}

TEST_F(AdScreenTest, AdsStayOnScreenAcrossSceneLoads) {
  plat::InterstitialAd ad("unit");
  ad.load(request());
  s.run(3.1);
  ad.show();
  // The asset folder has to be set before the scene is loaded from it. The macro must be a string
  // literal, because it is joined to "/assets" at compile time.
  s.world.assetDir = TRUKKO_SOURCE_DIR "/assets";
  ASSERT_TRUE(s.world.loadSceneNow("Main"));
  s.frame();
  EXPECT_NE(s.world.find("adInterstitial"), nullptr);
  // The tap goes through whichever camera is the main one after the load, so this also shows that
  // the surviving ad can still be touched and closed.
  s.tapObject("adClose");
  EXPECT_EQ(s.world.find("adInterstitial"), nullptr);
}

}  // namespace
