// Buttons for small hands: every button a child presses is at least 9 mm on a 6-inch phone held
// in landscape. The page there is 844 x 390 CSS px and the 3:2 picture fills its height, so
// 9 mm (48 CSS px) is 48 / 390 of the view's height. Each scene is played through its input
// until its buttons show (the stations' own scripts up to their "next"), then the dump's sprite
// sizes and touch areas, scaled by the objects' own and their parents' scales, are measured
// against the camera's view.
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

constexpr float kPhoneViewPx = 390;  // the picture's height on the phone, in CSS px
constexpr float kFingerPx = 48;      // 9 mm on a 6-inch phone

struct SceneButtons {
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
  const std::string dir = testing_support::freshDataDir(std::string("small_hands_") + c.scene);
  const std::string script = dir + "/buttons.script";
  std::ofstream(script) << (c.playedBy ? untilNext(c.playedBy) + "wait 1\n" : "") << c.more
                        << "dump -\n";
  auto run = testing_support::runGame(
      "", dir, std::string("--scene ") + c.scene + " --offline --script '" + script + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  const std::string last = run.output.substr(run.output.rfind("{\"camera\""));
  const nlohmann::json dump = nlohmann::json::parse(last.substr(0, last.find('\n')));
  const float viewHeight = 2 * dump["camera"]["size"].get<float>();
  const float least = viewHeight * kFingerPx / kPhoneViewPx;

  std::map<std::string, const nlohmann::json*> byPath;
  for (const auto& o : dump["objects"]) byPath[o["path"].get<std::string>()] = &o;
  for (const std::string& name : c.buttons) {
    const nlohmann::json* button = nullptr;
    for (const auto& o : dump["objects"])
      if (o["name"] == name) button = &o;
    ASSERT_NE(button, nullptr) << c.scene << ": no " << name;
    // The scale it is drawn at: its own times its parents'.
    float sx = 1, sy = 1;
    const std::string path = (*button)["path"];
    for (size_t end = path.find('/');; end = path.find('/', end + 1)) {
      const nlohmann::json& o = *byPath.at(path.substr(0, end));
      sx *= o["scale"][0].get<float>();
      sy *= o["scale"][1].get<float>();
      if (end == std::string::npos) break;
    }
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
                     nullptr,
                     "wait 0.5\ntap @privacyOk\nwait 1\nkey back\nwait 1\n",
                     {"Play", "garageBtn", "exitYes", "exitNo"}},
        SceneButtons{"TruckSide", "chassis_station.script", "", {"next"}},
        SceneButtons{"Engine", "engine_station.script", "", {"next"}},
        SceneButtons{"TruckInterior", "interior_station.script", "", {"next"}},
        SceneButtons{"Paint",
                     "paint_station.script",
                     "",
                     {"on", "colorbtn1", "colorbtn2", "colorbtn3", "colorbtn4", "color", "next"}},
        SceneButtons{"Decor",
                     "decor_station.script",
                     "",
                     {"glassBtn1",   "glassBtn2",   "glassBtn3",   "glassBtn4",   "stickerBtn1",
                      "stickerBtn2", "stickerBtn3", "stickerBtn4", "stickerBtn5", "stickerBtn6",
                      "tankerBtn1",  "tankerBtn2",  "tankerBtn3",  "tankerBtn4",  "rimBtn1",
                      "rimBtn2",     "rimBtn3",     "rimBtn4",     "switch",      "next"}},
        SceneButtons{"Final", nullptr, "wait 1.5\n", {"home", "replay"}},
        SceneButtons{"Garage", nullptr, "wait 1\n", {"home", "BackBtn", "NextBtn"}}),
    testing_support::NameBy<&SceneButtons::scene>{});

}  // namespace
