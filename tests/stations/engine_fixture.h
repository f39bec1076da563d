#pragma once
// The engine station in miniature: the controller with its markers, rate-us box and next
// button; the popup, both grid panels out of view; twelve parts per grid (1 x 1 sprites, half
// grey) with their outlines in a row at y 2 (grid 2) and y -2 (grid 1), each part and outline
// with its hidden glow; "all", the bottle with its glow, outline and "Arrow", the effects, wires
// and covers at half size, "next" at scale 0, "stars".
#include <string>

#include "ads/RateUs.h"
#include "platform/system/System.h"
#include "shell/base/GameManager.h"
#include "stations/engine/Engine.h"
#include "stations/engine/engine_drag.h"
#include "tests/support/StationFixture.h"

namespace engine_test {

using testing_support::near;

inline nlohmann::json spriteObject(const std::string& name, plat::Vec3 at, float alpha,
                                   const char* tag = nullptr) {
  nlohmann::json o = {
      {"name", name},
      {"position", {at.x, at.y, at.z}},
      {"components",
       {{{"type", "Sprite"}, {"size", {1, 1}}, {"order", 10}, {"color", {1, 1, 1, alpha}}}}}};
  if (tag) o["tag"] = tag;
  return o;
}

// Where the grid's part n waits and where its outline is.
inline plat::Vec3 home(bool grid2, int n) {
  return {-6.5f + 0.01f * n, grid2 ? 3.5f : -3.5f, 1};
}
inline plat::Vec3 goal(bool grid2, int n) {
  return {-5.5f + 0.9f * n, grid2 ? 2.0f : -2.0f, 0};
}

// Gives the object named `owner` in `objs` its hidden glow, a child "<owner>_glow".
inline void glowOn(nlohmann::json& objs, const std::string& owner) {
  for (auto& o : objs)
    if (o["name"] == owner) o["children"].push_back(spriteObject(owner + "_glow", {}, 0));
}

class Station : public testing_support::StationFixture {
 protected:
  Station() {
    Engine::partCounter = Engine::engPartsCounter = 7;  // the scene start must reset them
    GameManager::Instance().currentaddnumber = 0;
    plat::systemServices().reachability = [this] { return network; };
    nlohmann::json objs = nlohmann::json::array();
    objs.push_back({{"name", "Engine"},
                    {"components",
                     {{{"type", "Engine"},
                       {"grid2Check", "grid2Check"},
                       {"grid1Check", "grid1Check"},
                       {"rateUsBox", "rateUsBox"},
                       {"nextButton", "next"}}}}});
    for (const char* n : {"grid2Check", "grid1Check", "all"}) objs.push_back({{"name", n}});
    objs.push_back({{"name", "popup"}, {"scale", {0, 0, 0}}});
    objs.push_back({{"name", "grid2"}, {"position", testing_support::jsonOf(Engine::kGridOut)}});
    objs.push_back({{"name", "grid"}, {"position", testing_support::jsonOf(Engine::kGridOut)}});
    for (int n = 1; n <= 12; ++n)
      for (bool g2 : {true, false}) {
        const std::string name = (g2 ? "engpart" : "part") + std::to_string(n);
        objs.push_back(spriteObject(name, home(g2, n), 0.5f, g2 ? "TruckParts" : "EngineParts"));
        objs.push_back(spriteObject(name + "a", goal(g2, n), 0));
        glowOn(objs, name);
        glowOn(objs, name + "a");
      }
    objs.push_back(spriteObject("bottle", Engine::kBottleOut, 1));
    glowOn(objs, "bottle");
    objs.push_back(spriteObject("bottlea", {2.7f, -0.13f, 0}, 0));
    objs.push_back(spriteObject("Arrow", {1.5f, 1, 0}, 0));
    for (const char* fx : {"water", "hit3", "hit4"})
      objs.push_back({{"name", fx},
                      {"components",
                       {{{"type", "Particles"},
                         {"playOnAwake", false},
                         {"looping", true},
                         {"rate", 0},
                         {"burst", 0}}}}});
    for (const char* g : {"wire1", "wire2", "cover1", "cover2"})
      objs.push_back({{"name", g}, {"scale", {0.5f, 0.5f, 0.5f}}});
    objs.push_back(
        {{"name", "next"},
         {"scale", {0, 0, 0}},
         {"components",
          {{{"type", "Sprite"}},
           {{"type", "BoxVolume"}, {"size", {1, 1, 0.2f}}},
           {{"type", "SpriteButton"}, {"targetObject", "Engine"}, {"TouchUp", "next"}}}}});
    objs.push_back(
        {{"name", "stars"},
         {"components",
          {{{"type", "Particles"}, {"playOnAwake", false}}, {{"type", "AudioSource"}}}}});
    objs.push_back(
        {{"name", "rateUsBox"},
         {"active", false},
         {"components", {{{"type", "RateUs"}, {"rateUsBox", "rateUsBox"}, {"nextBtn", "next"}}}}});
    load(nlohmann::json{{"objects", objs}}.dump());
  }

  // Lets the scene start (the rating prompt is not due, so the chain goes on at once) and
  // runs it up to grid 2's first part.
  void startChain() {
    frame();
    seconds(1.8);
  }
  bool offered(const std::string& name) {
    plat::Object* o = find(name);
    return o && o->get<engine_drag>();
  }
  Engine& engine() { return *find("Engine")->get<Engine>(); }

  bool network = true;
};

}  // namespace engine_test
