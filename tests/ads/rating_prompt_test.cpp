#include "ads/RatingPrompt.h"

#include <filesystem>
#include <fstream>

#include "ads/LocalClock.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/system/System.h"
#include "platform/view/Canvas.h"
#include "platform/view/Screen.h"
#include "shell/base/GrownUpsGate.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameFixture.h"
#include "tests/support/GateAnswers.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the engine station: counts how often its chain is started.
class EngineStub : public plat::Component {
  PLAT_COMPONENT(EngineStub)
 public:
  int started = 0;
  void afterRateus() { ++started; }
};

PLAT_DEFINE_TYPE(EngineStub, t.op("afterRateus", &EngineStub::afterRateus))

class RatingPromptTest : public testing_support::GameFixture {
 protected:
  RatingPromptTest() {
    engine = w.create("Engine")->add<EngineStub>();
    w.service<plat::System>().launchBrowser = false;  // the store is recorded, not opened
    auto& p = w.prefs;
    p.openInMemory();
    // Due by the shipped first-show rules once this run is counted.
    p.setInt("NrOfSessions", 2);
    p.setInt("NrOfEvents", 2);
    p.setFloat("TimeSinceStart", 600);
    p.setString("TimeSinceOpen", std::to_string(localNow() - 25 * 3600));
  }
  ~RatingPromptTest() override {
    if (!assets.empty()) fs::remove_all(assets);
  }
  // An asset folder like the game's whose rating settings are `settings`.
  void useSettings(const std::string& settings) {
    assets = fs::temp_directory_path() / ("trukko_rating_" + std::to_string(::getpid()));
    fs::remove_all(assets);
    fs::create_directories(assets / "settings");
    fs::copy(TRUKKO_SOURCE_DIR "/assets/templates", assets / "templates");
    if (!settings.empty()) std::ofstream(assets / "settings/rating.json") << settings;
    w.assetDir = assets.string();
  }
  // The shipped settings with the yes/no popup instead of the star popup.
  void useYesNoPopup() {
    std::ifstream in(TRUKKO_SOURCE_DIR "/assets/settings/rating.json");
    auto j = nlohmann::json::parse(in);
    j["popupTemplate"] = "RatingYesNoPopup";
    useSettings(j.dump());
  }
  // Taps the popup at a point in reference pixels from the screen centre.
  void tapPopup(float x, float y) {
    auto& s = plat::screen();
    float scale = std::min(s.width / 1920.0f, s.height / 1080.0f);
    tapScreen({s.width * 0.5f + x * scale, s.height * 0.5f - y * scale});
    seconds(0.4);
  }
  void tapStar(int k) { tapPopup(-260.0f + 130.0f * k, 40); }
  void show() {
    RatingPrompt::Instance().ShowIfAllowed();
    seconds(0.5);  // the popup grows in
  }
  EngineStub* engine;
  fs::path assets;
};

TEST_F(RatingPromptTest, CreationCountsTheRunAndDisplayResetsTheCounters) {
  show();
  EXPECT_NE(w.find("RatingPopup"), nullptr);
  EXPECT_EQ(engine->started, 0);  // the station waits for the answer
  EXPECT_EQ(w.prefs.getInt("FirstShow"), 1);
  EXPECT_EQ(w.prefs.getInt("NrOfSessions"), 0);
  EXPECT_EQ(w.prefs.getInt("NrOfEvents"), 0);
}

struct Answer {
  const char* name;
  int star;  // -1: no star pressed
  float x, y;
  int firstShow;
  bool storeOpened;
};

class RatingAnswers : public RatingPromptTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(RatingAnswers, CloseThePopupAndContinueTheStation) {
  const Answer& a = GetParam();
  show();
  if (a.star >= 0) tapStar(a.star);
  tapPopup(a.x, a.y);
  // The store is for grown-ups: when it is to open, they answer the gate's question first.
  EXPECT_EQ(GrownUpsGate::showing() != nullptr, a.storeOpened);
  if (auto* gate = GrownUpsGate::showing()) testing_support::answerGate(*gate);
  seconds(0.5);
  EXPECT_EQ(engine->started, 1);
  EXPECT_EQ(w.prefs.getInt("FirstShow"), a.firstShow);
  EXPECT_EQ(plat::systemServices().lastOpenedURL == "market://details?id=com.trukko.game",
            a.storeOpened);
  EXPECT_EQ(w.find("RatingCanvas"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingAnswers,
                         ::testing::Values(Answer{"FourStarsAndSendOpensTheStore", 3, 250, -190, 2,
                                                  true},
                                           Answer{"ThreeStarsAndSendDoNot", 2, 250, -190, 2, false},
                                           Answer{"NotNowPostpones", -1, 0, -190, 1, false},
                                           Answer{"NeverEndsItForGood", -1, -250, -190, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatingPromptTest, SendWaitsForAStar) {
  show();
  tapPopup(250, -190);
  EXPECT_NE(w.find("RatingPopup"), nullptr);
  EXPECT_EQ(engine->started, 0);
}

TEST_F(RatingPromptTest, NotDueContinuesAtOnce) {
  w.prefs.setInt("FirstShow", 2);
  RatingPrompt::Instance().ShowIfAllowed();
  EXPECT_EQ(engine->started, 1);
  EXPECT_EQ(w.find("RatingCanvas"), nullptr);
}

// Without its settings the prompt cannot show, and the station must not stay waiting.
TEST_F(RatingPromptTest, MissingSettingsStillContinueTheStation) {
  useSettings("");
  RatingPrompt::Instance().ShowIfAllowed();
  EXPECT_EQ(engine->started, 1);
  EXPECT_TRUE(std::any_of(w.log.lines().begin(), w.log.lines().end(),
                          [](auto& l) { return l.rfind("rating popup is not set up", 0) == 0; }));
}

// Until a grown-up answers, a send that would open the store keeps the popup and the station
// waiting; the gate's X leaves the child free to answer otherwise.
TEST_F(RatingPromptTest, SendToTheStoreWaitsForTheGrownUps) {
  show();
  tapStar(3);
  tapPopup(250, -190);
  GrownUpsGate* gate = GrownUpsGate::showing();
  ASSERT_NE(gate, nullptr);
  gate->Answer(testing_support::wrongKey(*gate));
  gate->Close();
  seconds(1);  // the card shakes, then closes
  EXPECT_EQ(GrownUpsGate::showing(), nullptr);
  EXPECT_NE(w.find("RatingPopup"), nullptr);
  EXPECT_EQ(engine->started, 0);
  EXPECT_EQ(plat::systemServices().lastOpenedURL, "");
  tapPopup(0, -190);  // not now
  seconds(0.5);
  EXPECT_EQ(engine->started, 1);
}

TEST_F(RatingPromptTest, YesOfTheYesNoPopupAsksTheGrownUpsBeforeTheStore) {
  useYesNoPopup();
  show();
  RatingPrompt::Instance().yes();
  GrownUpsGate* gate = GrownUpsGate::showing();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(plat::systemServices().lastOpenedURL, "");
  testing_support::answerGate(*gate);
  EXPECT_EQ(plat::systemServices().lastOpenedURL, "market://details?id=com.trukko.game");
  seconds(0.5);
  EXPECT_EQ(engine->started, 1);
  EXPECT_EQ(w.prefs.getInt("FirstShow"), 2);
}

// The yes/no popup continues the station once it has closed.
TEST_F(RatingPromptTest, YesNoPopupContinuesTheStationWhenClosed) {
  useYesNoPopup();
  show();
  RatingPrompt::Instance().no();
  seconds(0.2);
  EXPECT_EQ(engine->started, 0);  // not before the popup has closed
  seconds(0.2);
  EXPECT_EQ(engine->started, 1);
  seconds(0.2);
  EXPECT_EQ(w.find("RatingCanvas"), nullptr);
  EXPECT_EQ(w.prefs.getInt("FirstShow"), 2);
}

// The popup's canvas is drawn one above the highest canvas of the scene, whatever its sign.
struct CanvasOrders {
  const char* what;
  std::vector<int> existing;
  int popup;
};

class RatingCanvasOrder : public RatingPromptTest,
                          public ::testing::WithParamInterface<CanvasOrders> {};

TEST_P(RatingCanvasOrder, OneAboveTheHighest) {
  int n = 0;
  for (int order : GetParam().existing)
    w.create("canvas" + std::to_string(++n))->add<plat::Canvas>()->order = order;
  show();
  plat::Object* canvas = w.find("RatingCanvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->get<plat::Canvas>()->order, GetParam().popup);
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingCanvasOrder,
                         ::testing::Values(CanvasOrders{"no canvas", {}, 2},
                                           CanvasOrders{"one at 0", {0}, 1},
                                           CanvasOrders{"all below 0", {-3, -1}, 0},
                                           CanvasOrders{"mixed signs", {0, 5, -2}, 6}),
                         testing_support::NameBy<&CanvasOrders::what>{});

TEST_F(RatingPromptTest, CustomEventsAddUp) {
  RatingPrompt::Instance().CountCustomEvent();
  RatingPrompt::Instance().CountCustomEvent();
  EXPECT_EQ(w.prefs.getInt("NrOfEvents"), 4);
}

// A stored counter at its largest value stays there rather than wrapping.
TEST_F(RatingPromptTest, CountersStopAtTheirLargestValue) {
  constexpr int kMax = std::numeric_limits<int>::max();
  w.prefs.setInt("NrOfEvents", kMax);
  RatingPrompt::Instance().CountCustomEvent();
  EXPECT_EQ(w.prefs.getInt("NrOfEvents"), kMax);
  w.prefs.setInt("NrOfSessions", kMax);
  w.find("RatingPrompt")->destroy();
  frame();
  RatingPrompt::Instance();  // a new run's prompt counts the run
  EXPECT_EQ(w.prefs.getInt("NrOfSessions"), kMax);
}

}  // namespace
