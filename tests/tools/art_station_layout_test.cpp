// One source for placement: a station's art layout (tools/art/<station>_layout.json, which its
// art is drawn to) and its scene must agree on every object both name.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>
#include "platform/core/World.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/Sprite.h"

namespace {

const std::string kSource = TRUKKO_SOURCE_DIR;

// Whether the layout's numbers (a list, or one number) match the scene's; a shorter list
// leaves the scene's last numbers free (a 2D size against a size with depth).
bool same(const nlohmann::json& want, std::initializer_list<float> got) {
  if (want.is_number())
    return got.size() == 1 && std::abs(want.get<float>() - *got.begin()) < 1e-4f;
  if (!want.is_array() || want.size() > got.size()) return false;
  auto g = got.begin();
  for (auto& w : want)
    if (!w.is_number() || std::abs(w.get<float>() - *g++) > 1e-4f) return false;
  return true;
}

struct Station {
  const char* layout;  // under tools/art/
  const char* scene;   // under assets/scenes/
};

class StationLayout : public ::testing::TestWithParam<Station> {};

TEST_P(StationLayout, SceneAgreesWithTheArtLayout) {
  std::ifstream in(kSource + "/tools/art/" + GetParam().layout);
  ASSERT_TRUE(in);
  auto layout = nlohmann::json::parse(in);
  plat::World w;
  w.assetDir = kSource + "/assets";
  w.log.setEcho(false);
  std::vector<std::unique_ptr<plat::Object>> objects;
  ASSERT_EQ(plat::buildFromFile(w, w.assetDir + "/scenes/" + GetParam().scene, objects), "");

  int compared = 0;
  for (auto& e : layout["objects"]) {
    const std::string name = e["name"];
    plat::Object* o = nullptr;
    for (auto& c : objects)
      if (c->name == name) o = c.get();
    if (!o) continue;
    ++compared;
    SCOPED_TRACE(name);
    std::string parent = o->parent() ? o->parent()->name : "";
    EXPECT_EQ(e["parent"].is_null() ? "" : e["parent"].get<std::string>(), parent) << "parent";
    plat::Vec3 p = o->localPosition, s = o->localScale, r = o->localRotation;
    EXPECT_TRUE(same(e["position"], {p.x, p.y, p.z})) << "position";
    EXPECT_TRUE(same(e.value("scale", nlohmann::json{1, 1, 1}), {s.x, s.y, s.z})) << "scale";
    EXPECT_TRUE(same(e.value("rotation", nlohmann::json{0, 0, 0}), {r.x, r.y, r.z})) << "rotation";
    EXPECT_EQ(e.value("tag", ""), o->tag) << "tag";
    if (!e.contains("image")) continue;
    auto* sprite = o->get<plat::Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(e["image"], sprite->image) << "image";
    EXPECT_TRUE(same(e["size"], {sprite->size.x, sprite->size.y})) << "size";
    EXPECT_TRUE(same(e["order"], {static_cast<float>(sprite->order)})) << "order";
    plat::Color c = sprite->color;
    EXPECT_TRUE(same(e.value("colour", nlohmann::json{1, 1, 1, 1}), {c.r, c.g, c.b, c.a}))
        << "colour";
    plat::Vec2 pv = sprite->pivot;
    EXPECT_TRUE(same(e.value("pivot", nlohmann::json{0.5, 0.5}), {pv.x, pv.y})) << "pivot";
  }
  EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Stations, StationLayout,
                         ::testing::Values(Station{"truckside_layout.json", "TruckSide.json"},
                                           Station{"engine_layout.json", "Engine.json"},
                                           Station{"paint_layout.json", "Paint.json"},
                                           Station{"decor_layout.json", "Decor.json"},
                                           Station{"final_layout.json", "Final.json"},
                                           Station{"example_layout.json", "ExampleStation.json"}),
                         [](const auto& info) {
                           std::string s = info.param.scene;
                           return s.substr(0, s.find('.'));
                         });

}  // namespace
