// The grown-ups' gate in front of every button that leaves the game or changes a grown-up
// setting: three numbers in order open it, a wrong key ends the try, and the tries a mashing
// finger can make are few.
#include "shell/base/GrownUpsGate.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ads/ConcentAndPolicy.h"
#include "ads/LocalClock.h"
#include "ads/MobAdsNetwork.h"
#include "ads/RateUs.h"
#include "ads/RatingPrompt.h"
#include "platform/anim/Tweens.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLabel.h"
#include "platform/system/System.h"
#include "platform/view/Screen.h"
#include "platform/view/ScreenPoint.h"
#include "shell/Main.h"
#include "shell/base/GateTries.h"
#include "shell/base/SpriteButton.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameFixture.h"
#include "tests/support/GateAnswers.h"

namespace {

using testing_support::wrongKey;

// A world for the gate: preferences in memory, the store recorded instead of opened.
class GateWorld : public testing_support::GameWorld {
 public:
  GateWorld() {
    w.prefs.openInMemory();
    w.service<plat::System>().launchBrowser = false;
  }
  // Taps the active object `name` through the input, then lets half a second pass.
  void tapObject(const std::string& name) {
    plat::Object* o = w.find(name);
    ASSERT_NE(o, nullptr) << name;
    plat::Vec2 p;
    ASSERT_TRUE(plat::screenPointOf(*o, {}, p));
    tapScreen(p);
    seconds(0.5);
  }
  // The grown-up: touches the keys of the numbers asked, in order.
  void answerByTaps() {
    GrownUpsGate* gate = GrownUpsGate::showing();
    ASSERT_NE(gate, nullptr);
    std::vector<int> asked = gate->asked();
    for (int n : asked) tapObject("key" + std::to_string(n));
  }
  // A wrong key, and the time the card takes to shake and close.
  void failTry() {
    GrownUpsGate* gate = GrownUpsGate::showing();
    ASSERT_NE(gate, nullptr);
    tapObject("key" + std::to_string(wrongKey(*gate)));
    seconds(1);
    ASSERT_EQ(GrownUpsGate::showing(), nullptr);
  }
  bool shut() { return w.service<GateTries>().shut(w.time.realTime); }
};

class GateTest : public ::testing::Test, public GateWorld {
 protected:
  // Opens a gate guarding a counter.
  GrownUpsGate* askCounting() {
    GrownUpsGate* gate = GrownUpsGate::ask([this] { ++ran; });
    seconds(0.5);  // the card grows in
    return gate;
  }
  std::string dotImage(int n) {
    return w.find("dot" + std::to_string(n))->get<plat::Sprite>()->image;
  }
  int ran = 0;
};

// The question names three numbers in order; a dot fills for each key touched.
TEST_F(GateTest, TheThreeNumbersInOrderRunWhatItGuardsOnceAndClose) {
  GrownUpsGate* gate = askCounting();
  ASSERT_NE(gate, nullptr);
  std::vector<int> asked = gate->asked();
  ASSERT_EQ(asked.size(), 3u);
  const char* words[] = {"",     "one", "two",   "three", "four",
                         "five", "six", "seven", "eight", "nine"};
  EXPECT_EQ(w.find("question")->getInChildren<plat::TextLabel>()->text,
            std::string("Touch ") + words[asked[0]] + ",\nthen " + words[asked[1]] + ",\nthen " +
                words[asked[2]]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(dotImage(1), i >= 1 ? "UI/gate_dot_on" : "UI/gate_dot");
    EXPECT_EQ(dotImage(3), "UI/gate_dot");
    tapObject("key" + std::to_string(asked[i]));
  }
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(GrownUpsGate::showing(), nullptr);
  EXPECT_EQ(w.find("GrownUpsGate"), nullptr);
}

// A wrong key, even after right ones, ends the try: a shake, the card closes, nothing is done,
// and the next try waits a second after the card is gone; it is dealt anew.
TEST_F(GateTest, AWrongKeyEndsTheTryAndTheNextWaitsASecond) {
  GrownUpsGate* gate = askCounting();
  ASSERT_NE(gate, nullptr);
  std::vector<plat::Vec3> before;
  for (int n = 1; n <= 9; ++n) before.push_back(w.find("key" + std::to_string(n))->localPosition);
  tapObject("key" + std::to_string(gate->asked()[0]));
  plat::Object* card = w.find("card");
  gate->Answer(wrongKey(*gate));
  EXPECT_GT(plat::tweens().countOn(card), 0);  // the shake
  gate->Answer(gate->asked()[1]);              // a closing card takes no more keys
  seconds(0.8);
  EXPECT_EQ(GrownUpsGate::showing(), nullptr);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(GrownUpsGate::ask([this] { ran += 10; }), nullptr);
  seconds(0.8);
  EXPECT_EQ(GrownUpsGate::ask([this] { ran += 10; }), nullptr);
  seconds(0.3);
  gate = askCounting();
  ASSERT_NE(gate, nullptr);
  std::vector<plat::Vec3> after;
  for (int n = 1; n <= 9; ++n) after.push_back(w.find("key" + std::to_string(n))->localPosition);
  EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin()));
  EXPECT_EQ(dotImage(1), "UI/gate_dot");
  answerByTaps();
  EXPECT_EQ(ran, 1);
}

// When failed tries end (seconds after the first), and whether the buttons are shut after the
// last: three within a minute shut them for half a minute, each failure counting for a minute.
struct Failures {
  const char* name;
  std::vector<double> at;
  bool shut;
};

class FailedTries : public ::testing::TestWithParam<Failures> {};

TEST_P(FailedTries, ThreeWithinAMinuteShutTheButtons) {
  const Failures& f = GetParam();
  GateTries tries;
  for (double t : f.at) tries.failed(t);
  double last = f.at.back();
  EXPECT_EQ(tries.shut(last), f.shut);
  EXPECT_EQ(tries.mayTry(last + GateTries::kPause - 0.01), false);
  EXPECT_EQ(tries.mayTry(last + GateTries::kPause), !f.shut);
  EXPECT_TRUE(tries.shut(last + GateTries::kShut - 0.01) == f.shut);
  EXPECT_TRUE(tries.mayTry(last + GateTries::kShut));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedTries,
    ::testing::Values(Failures{"One", {0}, false}, Failures{"Two", {0, 2}, false},
                      Failures{"ThreeQuickly", {0, 2, 4}, true},
                      Failures{"ThirdJustWithinTheMinute", {0, 30, 59.9}, true},
                      Failures{"ThirdAMinuteAfterTheFirst", {0, 30, 60}, false},
                      Failures{"OneRightAfterTheButtonsOpenAgain", {0, 2, 4, 35}, true},
                      Failures{"OneAMinuteAfterTheLastTwo", {0, 2, 4, 64.1}, false}),
    testing_support::NameBy<&Failures::name>{});

// Shut buttons shake when touched and open nothing; after half a minute the grown-up's answer
// goes through again.
TEST_F(GateTest, ShutButtonsShakeWhenTouchedAndOpenAgainAfterHalfAMinute) {
  plat::Object* menu = w.create("Main");
  menu->add<Main>();
  plat::Object* button = w.create("sound");
  button->add<plat::Sprite>()->size = {1, 1};
  auto* press = button->add<SpriteButton>();
  press->targetObject = menu;
  press->TouchUp = "SoundBtn";
  frame();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(shut());
    tapObject("sound");
    failTry();
    seconds(GateTries::kPause);
  }
  EXPECT_TRUE(shut());
  plat::Vec2 p;
  ASSERT_TRUE(plat::screenPointOf(*button, {}, p));
  tapScreen(p);
  frames(6);  // the press is sent when the finger is up and the button has shrunk back
  EXPECT_EQ(GrownUpsGate::showing(), nullptr);
  EXPECT_GT(plat::tweens().countOn(button), 0);  // the shake
  seconds(1);
  EXPECT_FLOAT_EQ(button->localRotation.z, 0);  // it shakes back to where it stood
  // Still shut a moment before the half minute is over (the table above times it).
  while (w.service<GateTries>().shut(w.time.realTime + 1)) frame();
  tapObject("sound");
  EXPECT_EQ(GrownUpsGate::showing(), nullptr);
  seconds(1.5);
  EXPECT_FALSE(shut());
  tapObject("sound");
  answerByTaps();
  EXPECT_EQ(w.prefs.getInt("SoundOn", 1), 0);
}

// The big X and the back key close the gate with nothing done, and cost no wait.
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
  EXPECT_NE(askCounting(), nullptr);
}

TEST_F(GateTest, OneGateAtATimeAndAClosingOneTakesNoAnswer) {
  GrownUpsGate* gate = askCounting();
  EXPECT_EQ(GrownUpsGate::ask([this] { ran += 10; }), nullptr);
  gate->Close();
  testing_support::answerGate(*gate);
  seconds(0.5);
  EXPECT_EQ(ran, 0);
}

// Every button that leaves the game or changes a grown-up setting.
struct Guarded {
  const char* name;
  // Sets the button's world up.
  std::function<void(plat::World&)> setUp;
  // Presses it.
  std::function<void(plat::World&)> press;
  // Whether what the button does has been done.
  std::function<bool(plat::World&)> done;
};

Main* titleMenu(plat::World& w) {
  plat::Object* o = w.find("Main");
  if (!o) o = w.create("Main");
  Main* m = o->get<Main>();
  return m ? m : o->add<Main>();
}

const char* const kStore = "market://details?id=com.trukko.game";

bool storeOpened(plat::World& w) {
  return w.service<plat::System>().lastOpenedURL == kStore;
}

void nothing(plat::World&) {}

// The star popup, due by the shipped first-show rules.
void showRatingPopup(plat::World& w) {
  w.prefs.setInt("FirstShow", 0);
  w.prefs.setInt("NrOfSessions", 3);
  w.prefs.setInt("NrOfEvents", 2);
  w.prefs.setFloat("TimeSinceStart", 600);
  w.prefs.setString("TimeSinceOpen", std::to_string(localNow() - 25 * 3600));
  RatingPrompt::Instance().ShowIfAllowed();
}

const Guarded kGuarded[] = {
    {"TitleRate",
     [](plat::World& w) {
       w.create("MobAdsNetwork")->add<MobAdsNetwork>()->PackageName = "com.trukko.game";
     },
     [](plat::World& w) { titleMenu(w)->Rate(); }, storeOpened},
    {"TitlePrivacy",
     [](plat::World& w) {
       plat::Object* panel = w.create("privacyInfo");
       panel->setActive(false);
       titleMenu(w)->privacyBtnCheck = panel;
     },
     [](plat::World& w) { titleMenu(w)->privacyBtn(); },
     [](plat::World& w) { return titleMenu(w)->privacyInfoOpen(); }},
    {"ExitYes", nothing, [](plat::World& w) { titleMenu(w)->BtnYes(); },
     [](plat::World& w) { return w.quitRequested(); }},
    {"SoundSwitch", nothing, [](plat::World& w) { titleMenu(w)->SoundBtn(); },
     [](plat::World& w) {
       return w.prefs.getInt("SoundOn", 1) == 0 &&
              w.service<plat::AudioDevice>().masterVolume() == 0;
     }},
    {"EngineRateUsYes",
     [](plat::World& w) {
       w.create("MobAdsNetwork")->add<MobAdsNetwork>()->PackageName = "com.trukko.game";
       plat::Object* box = w.create("rateUsBox");
       box->add<RateUs>()->rateUsBox = box;
     },
     [](plat::World& w) { w.find("rateUsBox")->get<RateUs>()->BtnYes(); },
     [](plat::World& w) {
       return storeOpened(w) && w.prefs.getInt("rated") == 1 && !w.find("rateUsBox");
     }},
    {"RatingPopupSend",
     [](plat::World& w) {
       w.create("MobAdsNetwork")->add<MobAdsNetwork>()->PackageName = "com.trukko.game";
     },
     [](plat::World& w) {
       // The popup with four stars (anew after a child's "not now" or another star), then send.
       if (!w.find("RatingPopup")) showRatingPopup(w);
       RatingPrompt::Instance().starPressed(3);
       RatingPrompt::Instance().send();
     },
     [](plat::World& w) { return storeOpened(w); }},
    {"NoticeYes", [](plat::World& w) { w.create("Consent")->add<ConcentAndPolicy>(); },
     [](plat::World& w) { w.find("Consent")->get<ConcentAndPolicy>()->Accept(); },
     [](plat::World& w) {
       return w.prefs.hasKey("ConsentSet") && w.prefs.getInt("ConsentSet") == 1;
     }},
};

class GuardedButtons : public GateTest, public ::testing::WithParamInterface<Guarded> {};

TEST_P(GuardedButtons, WaitForTheRightAnswer) {
  const Guarded& g = GetParam();
  g.setUp(w);
  g.press(w);
  seconds(0.5);
  GrownUpsGate* gate = GrownUpsGate::showing();
  ASSERT_NE(gate, nullptr);
  gate->Answer(gate->asked()[0]);
  gate->Answer(gate->asked()[1]);
  EXPECT_FALSE(g.done(w));
  failTry();
  EXPECT_FALSE(g.done(w));
  seconds(GateTries::kPause);
  g.press(w);
  seconds(0.5);
  answerByTaps();
  EXPECT_TRUE(g.done(w));
}

INSTANTIATE_TEST_SUITE_P(Buttons, GuardedButtons, ::testing::ValuesIn(kGuarded),
                         testing_support::NameBy<&Guarded::name>{});

// A child mashing the card: random taps on its keys and around them, the guarded button pressed
// again whenever the card is gone. A try succeeds by chance 1 in 729 times and the pauses hold
// each seed's 100 taps (about 20 s) to three tries, so the table makes some 1,800 tries: a
// chance opening stays possible (about 1 in 300 seeds), and bench_gate gives the rate a
// mashing finger meets over time.
class MashingRun : public GateWorld {
 public:
  explicit MashingRun(unsigned seed) : fingers(seed) { w.random.seed(seed); }

  void mash(const Guarded& g, int taps) {
    for (int i = 0; i < taps; ++i) {
      if (!GrownUpsGate::showing()) {
        g.press(w);
        frame();
      }
      tapScreen(randomPoint());
      frames(std::uniform_int_distribution<int>(4, 14)(fingers));
    }
  }

 private:
  // On a key most of the time (anywhere on it), else anywhere on the card or just beside it.
  plat::Vec2 randomPoint() {
    std::uniform_real_distribution<float> unit(-1, 1);
    if (GrownUpsGate::showing() && std::uniform_int_distribution<int>(0, 9)(fingers) < 7) {
      int key = std::uniform_int_distribution<int>(1, 9)(fingers);
      plat::Vec2 p;
      if (plat::Object* o = w.find("key" + std::to_string(key));
          o && plat::screenPointOf(*o, {unit(fingers) * 95, unit(fingers) * 95}, p))
        return p;
    }
    auto& s = plat::screen();
    float scale = std::min(s.width / 1920.0f, s.height / 1080.0f);
    return {s.width * 0.5f + unit(fingers) * 1000 * scale,
            s.height * 0.5f + unit(fingers) * 560 * scale};
  }
  std::mt19937 fingers;
};

class MashedButtons : public ::testing::TestWithParam<Guarded> {};

TEST_P(MashedButtons, OpenNothingForAMashingFingerAndStillForTheGrownUp) {
  const Guarded& g = GetParam();
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    MashingRun run(seed);
    g.setUp(run.w);
    run.mash(g, 100);
    EXPECT_FALSE(g.done(run.w));
    // Later a grown-up comes: closes a card left open, waits for the buttons, answers.
    if (GrownUpsGate::showing()) run.tapObject("close");
    while (!run.w.service<GateTries>().mayTry(run.w.time.realTime)) run.frame();
    g.press(run.w);
    run.seconds(0.5);
    run.answerByTaps();
    EXPECT_TRUE(g.done(run.w));
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, MashedButtons, ::testing::ValuesIn(kGuarded),
                         testing_support::NameBy<&Guarded::name>{});

}  // namespace
