// The grown-ups' gate in front of every button that leaves the game or changes a grown-up
// setting: a wrong answer keeps the child in the game, the right one does what was pressed.
#include "shell/GrownUpsGate.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "ads/MobAdsNetwork.h"
#include "ads/RateUs.h"
#include "platform/anim/Tweens.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/Input.h"
#include "platform/system/System.h"
#include "platform/view/ScreenPoint.h"
#include "shell/Main.h"
#include "tests/support/GameFixture.h"

namespace {

class GateTest : public testing_support::GameFixture {
 protected:
  GateTest() {
    w.prefs.openInMemory();
    w.service<plat::System>().launchBrowser = false;  // the store is recorded, not opened
  }
  // Opens a gate guarding a counter.
  GrownUpsGate* askCounting() {
    GrownUpsGate* gate = GrownUpsGate::ask([this] { ++ran; });
    seconds(0.5);  // the card grows in
    return gate;
  }
  void tapObject(const std::string& name) {
    plat::Object* o = w.find(name);
    ASSERT_NE(o, nullptr) << name;
    plat::Vec2 p;
    ASSERT_TRUE(plat::screenPointOf(*o, {}, p));
    tapScreen(p);
    seconds(0.5);
  }
  static int wrongDigit(const GrownUpsGate& gate) { return gate.asked() % 9 + 1; }
  int ran = 0;
};

// The keys show the digits they send, and the question names the one to touch.
TEST_F(GateTest, TheRightKeyRunsWhatItGuardsOnceAndCloses) {
  GrownUpsGate* gate = askCounting();
  ASSERT_NE(gate, nullptr);
  tapObject("key" + std::to_string(gate->asked()));
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(GrownUpsGate::showing(), nullptr);
  EXPECT_EQ(w.find("GrownUpsGate"), nullptr);
}

TEST_F(GateTest, AWrongKeyShakesAndAsksAnew) {
  GrownUpsGate* gate = askCounting();
  ASSERT_NE(gate, nullptr);
  plat::Object* card = w.find("card");
  int asked = gate->asked();
  std::vector<plat::Vec3> before;
  for (int n = 1; n <= 9; ++n) before.push_back(w.find("key" + std::to_string(n))->localPosition);
  gate->Answer(wrongDigit(*gate));
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(GrownUpsGate::showing(), gate);
  EXPECT_NE(gate->asked(), asked);
  EXPECT_GT(plat::tweens().countOn(card), 0);  // the shake
  std::vector<plat::Vec3> after;
  for (int n = 1; n <= 9; ++n) after.push_back(w.find("key" + std::to_string(n))->localPosition);
  EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin()));
  seconds(1);
  EXPECT_FLOAT_EQ(card->localPosition.x, 0);  // the card shakes back to its place
  gate->Answer(gate->asked());
  EXPECT_EQ(ran, 1);
}

// The big X and the back key close the gate with nothing done.
TEST_F(GateTest, CloseAndBackLeaveEverythingAsItWas) {
  askCounting();
  tapObject("close");
  EXPECT_EQ(GrownUpsGate::showing(), nullptr);
  GrownUpsGate* gate = askCounting();
  ASSERT_NE(gate, nullptr);
  plat::input().backKey();
  frame();
  EXPECT_TRUE(GrownUpsGate::holdsBackKey());  // still closing: the back key stays the gate's
  seconds(0.5);
  EXPECT_EQ(GrownUpsGate::showing(), nullptr);
  EXPECT_FALSE(GrownUpsGate::holdsBackKey());
  EXPECT_EQ(ran, 0);
}

TEST_F(GateTest, OneGateAtATimeAndAClosingOneTakesNoAnswer) {
  GrownUpsGate* gate = askCounting();
  EXPECT_EQ(GrownUpsGate::ask([this] { ran += 10; }), nullptr);
  gate->Close();
  gate->Answer(gate->asked());
  seconds(0.5);
  EXPECT_EQ(ran, 0);
}

// Every button that leaves the game or changes a grown-up setting, pressed through the gate.
struct Guarded {
  const char* name;
  // Sets the button's world up and presses it.
  std::function<void(plat::World&)> press;
  // Whether what the button does has been done.
  std::function<bool(plat::World&)> done;
};

class GuardedButtons : public GateTest, public ::testing::WithParamInterface<Guarded> {};

TEST_P(GuardedButtons, WaitForTheRightAnswer) {
  const Guarded& g = GetParam();
  g.press(w);
  seconds(0.5);
  GrownUpsGate* gate = GrownUpsGate::showing();
  ASSERT_NE(gate, nullptr);
  gate->Answer(wrongDigit(*gate));
  seconds(0.5);
  EXPECT_FALSE(g.done(w));
  gate->Answer(gate->asked());
  EXPECT_TRUE(g.done(w));
}

Main* titleMenu(plat::World& w) {
  plat::Object* o = w.find("Main");
  if (!o) o = w.create("Main");
  Main* m = o->get<Main>();
  return m ? m : o->add<Main>();
}

const char* const kStore = "market://details?id=com.trukko.game";

void storeService(plat::World& w) {
  w.create("MobAdsNetwork")->add<MobAdsNetwork>()->PackageName = "com.trukko.game";
}

bool storeOpened(plat::World& w) {
  return w.service<plat::System>().lastOpenedURL == kStore;
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, GuardedButtons,
    ::testing::Values(Guarded{"TitleRate",
                              [](plat::World& w) {
                                storeService(w);
                                titleMenu(w)->Rate();
                              },
                              storeOpened},
                      Guarded{"TitlePrivacy",
                              [](plat::World& w) {
                                plat::Object* panel = w.create("privacyInfo");
                                panel->setActive(false);
                                titleMenu(w)->privacyBtnCheck = panel;
                                titleMenu(w)->privacyBtn();
                              },
                              [](plat::World& w) { return titleMenu(w)->privacyInfoOpen(); }},
                      Guarded{"ExitYes", [](plat::World& w) { titleMenu(w)->BtnYes(); },
                              [](plat::World& w) { return w.quitRequested(); }},
                      Guarded{"SoundSwitch", [](plat::World& w) { titleMenu(w)->SoundBtn(); },
                              [](plat::World& w) {
                                return w.prefs.getInt("SoundOn", 1) == 0 &&
                                       w.service<plat::AudioDevice>().masterVolume() == 0;
                              }},
                      Guarded{"EngineRateUsYes",
                              [](plat::World& w) {
                                storeService(w);
                                plat::Object* box = w.create("rateUsBox");
                                auto* rate = box->add<RateUs>();
                                rate->rateUsBox = box;
                                rate->BtnYes();
                              },
                              [](plat::World& w) {
                                return storeOpened(w) && w.prefs.getInt("rated") == 1 &&
                                       !w.find("rateUsBox");
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
