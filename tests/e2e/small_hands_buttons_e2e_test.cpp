// Buttons for small hands: every button a child presses is at least 9 mm on a 6-inch phone held
// in landscape. The page there is 844 x 390 CSS px and the 3:2 picture fills its height, so
// 9 mm (48 CSS px) is 48 / 390 of the view's height. Each scene is played through its input
// until its buttons show (the stations' own scripts up to their "next"), then the dump's sprite
// sizes and touch areas, scaled by the objects' own and their parents' scales, are measured
// against the camera's view; on a canvas (the grown-ups' gate) against the canvas's reference
// height, which fills the phone's height as the view does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CaseName.h"
#include "tests/support/RunGame.h"

namespace {

constexpr float kPhoneViewPx = 390;    // the picture's height on the phone, in CSS px
constexpr float kFingerPx = 48;        // 9 mm on a 6-inch phone
constexpr float kCanvasHeight = 1080;  // a landscape canvas's reference height, in its pixels

struct SceneButtons {
  const char* name;
  const char* scene;
  const char* playedBy;  // a station's script, played up to its "tap @next"; or nullptr
  const char* more;      // script lines after that
  std::vector<std::string> buttons;
};

// The station's own script up to (not including) the line that presses "next".
std::string untilNext(const std::string& name) {
  std::ifstream in(TRUKKO_SOURCE_DIR "/tests/e2e/" + name);
  std::ostringstream out;
  for (std::string line; std::getline(in, line) && line != "tap @next";) out << line << "\n";
  return out.str();
}

// The smaller side, in world units, of a size (x, y) given in an object's own units.
float smallerSide(const nlohmann::json& size, float scaleX, float scaleY) {
  return std::min(std::abs(size[0].get<float>() * scaleX), std::abs(size[1].get<float>() * scaleY));
}

class SmallHands : public ::testing::TestWithParam<SceneButtons> {};

TEST_P(SmallHands, EveryButtonIsAFingerWideOnAPhone) {
  const SceneButtons& c = GetParam();
  const std::string dir = testing_support::freshDataDir(std::string("small_hands_") + c.name);
  const std::string script = dir + "/buttons.script";
  std::ofstream(script) << (c.playedBy ? untilNext(c.playedBy) + "wait 1\n" : "") << c.more
                        << "dump -\n";
  auto run = testing_support::runGame(
      "", dir, std::string("--scene ") + c.scene + " --offline --script '" + script + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  const std::string last = run.output.substr(run.output.rfind("{\"camera\""));
  const nlohmann::json dump = nlohmann::json::parse(last.substr(0, last.find('\n')));
  const float cameraHeight = 2 * dump["camera"]["size"].get<float>();

  std::map<std::string, const nlohmann::json*> byPath;
  for (const auto& o : dump["objects"]) byPath[o["path"].get<std::string>()] = &o;
  for (const std::string& name : c.buttons) {
    const nlohmann::json* button = nullptr;
    for (const auto& o : dump["objects"])
      if (o["name"] == name) button = &o;
    ASSERT_NE(button, nullptr) << c.scene << ": no " << name;
    // The scale it is drawn at: its own times its parents'; and whether it is on a canvas.
    float sx = 1, sy = 1;
    bool onCanvas = false;
    const std::string path = (*button)["path"];
    for (size_t end = path.find('/');; end = path.find('/', end + 1)) {
      const nlohmann::json& o = *byPath.at(path.substr(0, end));
      sx *= o["scale"][0].get<float>();
      sy *= o["scale"][1].get<float>();
      for (const auto& comp : o["components"]) onCanvas = onCanvas || comp["type"] == "Canvas";
      if (end == std::string::npos) break;
    }
    const float viewHeight = onCanvas ? kCanvasHeight : cameraHeight;
    const float least = viewHeight * kFingerPx / kPhoneViewPx;
    ASSERT_TRUE(button->contains("sprite") && button->contains("touchArea"))
        << c.scene << ": " << name;
    const float drawn = smallerSide((*button)["sprite"]["size"], sx, sy);
    const float touch = smallerSide((*button)["touchArea"]["size"], sx, sy);
    EXPECT_GE(drawn, least) << c.scene << ": " << name << " is drawn "
                            << drawn / viewHeight * kPhoneViewPx << " CSS px on the phone";
    EXPECT_GE(touch, least) << c.scene << ": " << name << " takes a touch over "
                            << touch / viewHeight * kPhoneViewPx << " CSS px on the phone";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SmallHands,
    ::testing::Values(
        SceneButtons{"Main",
                     "Main",
                     nullptr,
                     "wait 0.5\ntap @privacyOk\nwait 1\nkey back\nwait 1\n",
                     {"Play", "garageBtn", "exitYes", "exitNo"}},
        // A grown-up's buttons: the first launch's notice, the menu's corners, the privacy
        // information behind the shield and the grown-ups' gate in front of it.
        SceneButtons{"Notice",
                     "Main",
                     nullptr,
                     "wait 0.5\n",
                     {"consentAccept", "consentDecline", "privacyOk"}},
        SceneButtons{"MenuCorners",
                     "Main",
                     nullptr,
                     "wait 0.5\ntap @privacyOk\nwait 1\n",
                     {"Play", "rate", "privacybtn", "sound", "garageBtn"}},
        SceneButtons{
            "GrownUpsGate",
            "Main",
            nullptr,
            "wait 0.5\ntap @privacyOk\nwait 1\ntap @rate\nwait 1\n",
            {"key1", "key2", "key3", "key4", "key5", "key6", "key7", "key8", "key9", "close"}},
        SceneButtons{"PrivacyInformation",
                     "Main",
                     nullptr,
                     "wait 0.5\ntap @privacyOk\nwait 1\ntap @privacybtn\nwait 1\n"
                     "expect-state GrownUpsGate.asked [6,6,1]\n"
                     "tap @key6\nwait 0.3\ntap @key6\nwait 0.3\ntap @key1\nwait 1\n"
                     "expect-active privacyInfo\n",
                     {"privacyNotice", "privacyInfoOk"}},
        SceneButtons{"TruckSide", "TruckSide", "chassis_station.script", "", {"next"}},
        SceneButtons{"Engine", "Engine", "engine_station.script", "", {"next"}},
        SceneButtons{"TruckInterior", "TruckInterior", "interior_station.script", "", {"next"}},
        SceneButtons{"Paint",
                     "Paint",
                     "paint_station.script",
                     "",
                     {"on", "colorbtn1", "colorbtn2", "colorbtn3", "colorbtn4", "color", "next"}},
        SceneButtons{"Decor",
                     "Decor",
                     "decor_station.script",
                     "",
                     {"glassBtn1",   "glassBtn2",   "glassBtn3",   "glassBtn4",   "stickerBtn1",
                      "stickerBtn2", "stickerBtn3", "stickerBtn4", "stickerBtn5", "stickerBtn6",
                      "tankerBtn1",  "tankerBtn2",  "tankerBtn3",  "tankerBtn4",  "rimBtn1",
                      "rimBtn2",     "rimBtn3",     "rimBtn4",     "switch",      "next"}},
        SceneButtons{"Final", "Final", nullptr, "wait 1.5\n", {"home", "replay"}},
        SceneButtons{"Garage", "Garage", nullptr, "wait 1\n", {"home", "BackBtn", "NextBtn"}}),
    testing_support::NameBy<&SceneButtons::name>{});

}  // namespace
