// Sizes for small hands on a phone, measured on what the game shows while a child plays the
// chassis, engine and interior stations through their own scripts: every button a child
// presses is at least 9 mm on a 6-inch phone held sideways (48 CSS px of the 390 px that a
// 3:2 picture gets on an 844 x 390 page), and whatever is on offer to drag takes a finger
// anywhere on its drawn part, and on at least a tenth of the view.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunGame.h"

namespace {

using nlohmann::json;

constexpr float kButtonShare = 48.0f / 390.0f;  // of the view's height
constexpr float kDragShare = 0.1f;
constexpr float kSlack = 1e-3f;  // world units

struct Box {
  float x0, y0, x1, y1;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  bool covers(const Box& b) const {
    return x0 <= b.x0 + kSlack && y0 <= b.y0 + kSlack && x1 >= b.x1 - kSlack && y1 >= b.y1 - kSlack;
  }
};

Box boxOf(const json& bounds) {
  return {bounds["min"][0], bounds["min"][1], bounds["max"][0], bounds["max"][1]};
}

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.x0 << ", " << b.y0 << ") .. (" << b.x1 << ", " << b.y1 << ")";
}

const json* objectNamed(const json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name && o["active"]) return &o;
  return nullptr;
}

float viewHeight(const json& dump) {
  return 2 * dump["camera"]["size"].get<float>();
}

// A station's own script, played with a dump before every line that `dumpBefore` picks (and
// without its closing dump): each dump paired with the line it came before.
struct Dumped {
  std::string line;
  json dump;
};

std::vector<Dumped> playWithDumps(const std::string& name, const std::string& script,
                                  const std::function<bool(const std::string&)>& dumpBefore,
                                  const std::string& args) {
  std::ifstream in(TRUKKO_SOURCE_DIR "/tests/e2e/" + script);
  std::ostringstream play;
  std::vector<std::string> picked;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("dump", 0) == 0) continue;
    if (dumpBefore(line)) {
      play << "dump -\n";
      picked.push_back(line);
    }
    play << line << "\n";
  }
  const std::string dir = testing_support::freshDataDir(name);
  const std::string file = dir + "/" + name + ".script";
  std::ofstream(file) << play.str();
  auto run = testing_support::runGame("", dir, args + " --script '" + file + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
  std::vector<Dumped> out;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("{\"camera\"", 0) == 0 && out.size() < picked.size())
      out.push_back({picked[out.size()], json::parse(line)});
  EXPECT_EQ(out.size(), picked.size());
  return out;
}

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.rfind(prefix, 0) == 0;
}

// The name after the "@" of a script line's first point ("drag @part3 @part3a 0.5" -> part3).
std::string firstTarget(const std::string& line) {
  const auto at = line.find('@');
  const auto end = line.find_first_of(" +", at);
  return line.substr(at + 1, end - at - 1);
}

void expectButton(const json& dump, const std::string& name) {
  SCOPED_TRACE(name);
  const json* o = objectNamed(dump, name);
  ASSERT_NE(o, nullptr);
  ASSERT_TRUE(o->contains("touchArea") && (*o)["touchArea"].contains("bounds")) << "takes no touch";
  const float least = kButtonShare * viewHeight(dump);
  const Box drawn = boxOf((*o)["sprite"]["bounds"]), area = boxOf((*o)["touchArea"]["bounds"]);
  EXPECT_GE(drawn.width(), least) << "drawn " << drawn;
  EXPECT_GE(drawn.height(), least) << "drawn " << drawn;
  EXPECT_GE(area.width(), least) << "touch area " << area;
  EXPECT_GE(area.height(), least) << "touch area " << area;
}

// `dragged` carries the drag; a finger must find it anywhere on the sprites of `drawn`. Every
// volume of an object takes touches, a trigger box too: the largest one is what a finger finds.
void expectGrab(const json& dump, const std::string& dragged,
                const std::vector<std::string>& drawn) {
  SCOPED_TRACE(dragged);
  const json* o = objectNamed(dump, dragged);
  ASSERT_NE(o, nullptr);
  std::vector<Box> areas;
  for (const char* key : {"touchArea", "trigger"})
    if (o->contains(key) && (*o)[key].contains("bounds"))
      areas.push_back(boxOf((*o)[key]["bounds"]));
  ASSERT_FALSE(areas.empty()) << "takes no touch";
  Box area = areas.front();
  for (const Box& b : areas)
    if (b.width() * b.height() > area.width() * area.height()) area = b;
  const float least = kDragShare * viewHeight(dump);
  EXPECT_GE(area.width(), least - kSlack) << "touch area " << area;
  EXPECT_GE(area.height(), least - kSlack) << "touch area " << area;
  for (const std::string& name : drawn) {
    const json* part = objectNamed(dump, name);
    ASSERT_NE(part, nullptr) << name;
    const Box sprite = boxOf((*part)["sprite"]["bounds"]);
    EXPECT_TRUE(area.covers(sprite)) << name << " drawn " << sprite << ", touch area " << area;
  }
}

// The torch is held near its flame: its tip lies within a tenth of the view's height of the
// centre of the handle, where the finger takes it.
void expectFlameNearTheHand(const json& dump) {
  const json* torch = objectNamed(dump, "torch");
  const json* tip = objectNamed(dump, "torch_col");
  ASSERT_TRUE(torch && tip);
  const json &at = (*torch)["position"], &scale = (*torch)["scale"], &flame = (*tip)["position"];
  const float hx = at[0].get<float>() + scale[0].get<float>() * 0.8f;
  const float hy = at[1].get<float>() + scale[1].get<float>() * -0.89f;
  EXPECT_LE(std::hypot(flame[0].get<float>() - hx, flame[1].get<float>() - hy),
            0.1f * viewHeight(dump));
}

TEST(SmallHandsInStations, ChassisCraneButtonsArmTorchAndFrontParts) {
  auto dumps = playWithDumps(
      "small_hands_chassis", "chassis_station.script",
      [](const std::string& l) { return startsWith(l, "tap @btnDrop") || startsWith(l, "drag @"); },
      "--scene TruckSide");
  int drops = 0, armPart = 5, dragged = 0;
  for (const Dumped& d : dumps) {
    const std::string target = firstTarget(d.line);
    if (target == "btnDrop") {
      ++drops;
      for (const char* b : {"btnUp", "btnDown", "btnLeft", "btnRight", "btnDrop"})
        expectButton(d.dump, b);
    } else if (target == "dragArm") {
      expectGrab(d.dump, "dragArm", {"dragArm", "part" + std::to_string(armPart++)});
    } else {
      expectGrab(d.dump, target, {target});
      if (target == "torch") expectFlameNearTheHand(d.dump);
      ++dragged;
    }
  }
  EXPECT_EQ(drops, 4);
  EXPECT_EQ(armPart, 13);
  EXPECT_EQ(dragged, 3 + 13);  // the torch on each seam, the front parts
}

TEST(SmallHandsInStations, EngineAndInteriorPartsOnOffer) {
  for (const auto& [script, args] :
       {std::pair{"engine_station.script", "--scene Engine --offline"},
        std::pair{"interior_station.script", "--scene TruckInterior"}}) {
    SCOPED_TRACE(script);
    auto dumps = playWithDumps(
        "small_hands_" + std::string(script).substr(0, 6), script,
        [](const std::string& l) { return startsWith(l, "drag @"); }, args);
    EXPECT_GE(dumps.size(), 20u);
    for (const Dumped& d : dumps) expectGrab(d.dump, firstTarget(d.line), {firstTarget(d.line)});
  }
}

// The small interior parts are drawn as tall as a tenth of the view, like the others.
TEST(SmallHandsInStations, SmallInteriorPartsAreDrawnATenthOfTheViewTall) {
  auto dumps = playWithDumps(
      "small_hands_interior_drawn", "interior_station.script",
      [](const std::string& l) { return l == "drag @part1 @part1a 0.5"; }, "--scene TruckInterior");
  ASSERT_EQ(dumps.size(), 1u);
  const json& dump = dumps.front().dump;
  int seen = 0;
  for (const auto& o : dump["objects"]) {
    if (!o.contains("sprite")) continue;
    const std::string image = o["sprite"]["image"];
    for (const char* small : {"Interior/duck", "Interior/mat", "Interior/cap", "Interior/lamp"})
      if (image == small) {
        ++seen;
        EXPECT_GE(o["sprite"]["size"][1].get<float>() * o["scale"][1].get<float>(),
                  kDragShare * viewHeight(dump) - kSlack)
            << o["name"];
      }
  }
  EXPECT_EQ(seen, 8);  // each part and its outline
}

}  // namespace
