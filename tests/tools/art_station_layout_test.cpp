// One source for placement: a station's art layout (tools/art/<station>_layout.json, which its
// art is drawn to) and its scene must agree on every object both name. Where the art is drawn
// around a number that the scene's code fixes (a named constant), the layout writes it under
// "fixed" and both the layout and the objects the scene stands there must agree with the code.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>
#include "platform/core/World.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/Sprite.h"
#include "shell/Main.h"
#include "shell/Sel.h"
#include "shell/base/LoadingStation.h"
#include "shell/base/ParkedTrucks.h"
#include "shell/base/SceneCamera.h"
#include "stations/chassis/TruckSide.h"
#include "stations/decor/Decor.h"
#include "stations/engine/Engine.h"
#include "stations/engine/engine_drag.h"
#include "stations/example/example_drag.h"
#include "stations/interior/GuideLines.h"
#include "stations/interior/TruckInterior.h"
#include "stations/interior/interiror_drag.h"
#include "stations/paint/Paint.h"
#include "stations/paint/paintmachine.h"
#include "tests/support/CaseName.h"

namespace {

// The root below which the layouts (tools/art) and the scenes (assets/scenes) are opened.
const std::string kSource = TRUKKO_SOURCE_DIR;

// Whether the layout's numbers (a list, or one number) match the scene's; a shorter list
// leaves the scene's last numbers free (a 2D size against a size with depth).
bool same(const nlohmann::json& want, const std::vector<float>& got) {
  // A plain number stands for a list of one, so it never matches a point or a size, even if the
  // first coordinate agrees.
  if (want.is_number()) return got.size() == 1 && std::abs(want.get<float>() - got.front()) < 1e-4f;
  // A null, which is what a missing key gives, is neither a number nor a list and so fails here. A
  // layout list longer than the scene's fails too; this check also keeps the iterator below within
  // `got`.
  if (!want.is_array() || want.size() > got.size()) return false;
  auto g = got.begin();
  // Compares from the front with a tolerance of 1e-4: [2, 3] matches {2, 3, 0.5}, while [2, 3.001]
  // does not.
  for (auto& w : want)
    if (!w.is_number() || std::abs(w.get<float>() - *g++) > 1e-4f) return false;
  return true;
}

// Gives all three coordinates, z included; a layout that lists only x and y still matches through
// same().
std::vector<float> numbers(plat::Vec3 v) {
  return {v.x, v.y, v.z};
}

nlohmann::json readLayout(const std::string& file) {
  std::ifstream in(kSource + "/tools/art/" + file);
  // A file that cannot be opened gives a null value, which the tests turn into a failure of their
  // own; malformed JSON throws from parse instead.
  return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// A scene built from its file without a running game. The objects are held here and not handed to
// world.adopt(), so the tests compare what was built from the file. `objects` is declared after
// `world` and is therefore destroyed first.
struct Scene {
  plat::World world;
  std::vector<std::unique_ptr<plat::Object>> objects;
  std::string error;

  // A constructor cannot use ASSERT_, so the outcome is left in `error`; tests check that it is
  // empty before they look at the objects.
  explicit Scene(const std::string& file) {
    // Set before the build, because the path of the scene file is made from it.
    world.assetDir = kSource + "/assets";
    world.log.setEcho(false);
    error = plat::buildFromFile(world, world.assetDir + "/scenes/" + file, objects);
  }
  // The first object named `name`, or nullptr.
  plat::Object* find(const std::string& name) const {
    // Names may repeat under different parents, so this suits names that identify one object; the
    // layout comparison goes by full path instead.
    for (auto& o : objects)
      if (o->name == name) return o.get();
    return nullptr;
  }
};

// An object's names from the root down, joined by '/'.
std::string pathOf(const plat::Object& o) {
  // Climbs to the root first and adds names on the way back: a "wheel" under "body" under "truck"
  // gives "truck/body/wheel".
  return o.parent() ? pathOf(*o.parent()) + "/" + o.name : o.name;
}

// The same for a layout entry; a garage truck's parts are keyed "truck<k>|<name>" there and
// named <name> in the scene.
std::string pathOf(const std::string& key, const std::map<std::string, nlohmann::json>& byKey) {
  // A parent that has no entry of its own in the layout makes at() throw, which fails the test.
  const nlohmann::json& e = byKey.at(key);
  // "truck2|door" gives "door". Without a '|', rfind returns npos, and npos + 1 wraps to 0, so the
  // whole key is the name.
  const std::string name = key.substr(key.rfind('|') + 1);
  // Every entry needs a "parent" key, null at the root. The parent is given by its key, not its
  // scene name, so the recursion can look it up in byKey and strip its prefix in turn.
  return e["parent"].is_null() ? name : pathOf(e["parent"].get<std::string>(), byKey) + "/" + name;
}

struct Station {
  const char* layout;  // under tools/art/
  const char* scene;   // under assets/scenes/
};

// Both tests of this suite run once for every layout and scene pair listed below.
class StationLayout : public ::testing::TestWithParam<Station> {};

TEST_P(StationLayout, SceneAgreesWithTheArtLayout) {
  auto layout = readLayout(GetParam().layout);
  // Stops here on a missing layout, which readLayout returns as null.
  ASSERT_TRUE(layout.is_object());
  Scene scene(GetParam().scene);
  ASSERT_EQ(scene.error, "");
  std::map<std::string, plat::Object*> byPath;
  // Paths tell apart objects that share a name. Should two objects share a whole path, emplace
  // keeps the first.
  for (auto& c : scene.objects) byPath.emplace(pathOf(*c), c.get());
  std::map<std::string, nlohmann::json> byKey;
  // Indexed by the full key, prefix included, and completed before the comparison starts, since an
  // entry may come before its parent in the list.
  for (auto& e : layout["objects"]) byKey[e["name"]] = e;

  int compared = 0;
  for (auto& e : layout["objects"]) {
    const std::string path = pathOf(e["name"].get<std::string>(), byKey);
    auto found = byPath.find(path);
    // An entry with no object at its path is passed over here and shows up as a shortfall in the
    // count at the end.
    if (found == byPath.end()) continue;
    plat::Object* o = found->second;
    // Counted before the values are compared, so a wrong value does not also look like a missing
    // object.
    ++compared;
    SCOPED_TRACE(path);
    plat::Vec3 p = o->localPosition, s = o->localScale, r = o->localRotation;
    // Position has no default: an entry without one yields null, which same() rejects.
    EXPECT_TRUE(same(e["position"], {p.x, p.y, p.z})) << "position";
    // Scale, rotation and tag may be left out of the layout, and the neutral value is then
    // expected of the scene. An omitted scale thus means 1, 1, 1, and an object scaled to 2 fails.
    EXPECT_TRUE(same(e.value("scale", nlohmann::json{1, 1, 1}), {s.x, s.y, s.z})) << "scale";
    EXPECT_TRUE(same(e.value("rotation", nlohmann::json{0, 0, 0}), {r.x, r.y, r.z})) << "rotation";
    EXPECT_EQ(e.value("tag", ""), o->tag) << "tag";
    // Entries without a picture, such as plain parents, are done once their transform and tag
    // agree.
    if (!e.contains("image")) continue;
    auto* sprite = o->get<plat::Sprite>();
    // The lines below read through this pointer, so a missing sprite ends the whole test, and
    // later entries are not compared.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(e["image"], sprite->image) << "image";
    EXPECT_TRUE(same(e["size"], {sprite->size.x, sprite->size.y})) << "size";
    // The drawing order is turned into a float only so that same() can compare it.
    EXPECT_TRUE(same(e["order"], {static_cast<float>(sprite->order)})) << "order";
    plat::Color c = sprite->color;
    // As with scale, an omitted colour means opaque white, and an omitted pivot means the centre,
    // 0.5, 0.5.
    EXPECT_TRUE(same(e.value("colour", nlohmann::json{1, 1, 1, 1}), {c.r, c.g, c.b, c.a}))
        << "colour";
    plat::Vec2 pv = sprite->pivot;
    EXPECT_TRUE(same(e.value("pivot", nlohmann::json{0.5, 0.5}), {pv.x, pv.y})) << "pivot";
  }
  // every object of the layout is in the scene, under the same parents
  EXPECT_EQ(compared, static_cast<int>(layout["objects"].size()));
}

// The layout's camera is drawn to the picture's aspect, which the controller sets as the scene
// starts; the scene's camera leaves it to the controller.
TEST_P(StationLayout, TheControllerAloneSetsTheAspect) {
  auto layout = readLayout(GetParam().layout);
  // If the layout file or the key is missing, the lookups yield null and this fails rather than
  // passing unnoticed.
  EXPECT_TRUE(same(layout["camera"]["aspect"], {scene_camera::kAspect}));
  // The file itself is read rather than a built Scene, because what matters is whether an aspect
  // is written at all, not which value a camera ends up with.
  std::ifstream in(kSource + "/assets/scenes/" + GetParam().scene);
  ASSERT_TRUE(in);
  auto scene = nlohmann::json::parse(in);
  for (auto& o : scene["objects"])
    for (auto& c : o.value("components", nlohmann::json::array()))
      if (c.value("type", "") == "Camera") {
        EXPECT_FALSE(c.contains("aspect")) << o["name"];
      }
}

// A new station joins both tests with one line here. The scene's file name also becomes the test
// name, so a scene can be listed only once.
INSTANTIATE_TEST_SUITE_P(Stations, StationLayout,
                         ::testing::Values(Station{"truckside_layout.json", "TruckSide.json"},
                                           Station{"engine_layout.json", "Engine.json"},
                                           Station{"interior_layout.json", "TruckInterior.json"},
                                           Station{"paint_layout.json", "Paint.json"},
                                           Station{"decor_layout.json", "Decor.json"},
                                           Station{"final_layout.json", "Final.json"},
                                           Station{"garage_layout.json", "Garage.json"},
                                           Station{"example_layout.json", "ExampleStation.json"}),
                         [](const auto& info) {
                           // "TruckSide.json" becomes "TruckSide": a test name may not contain a
                           // dot.
                           std::string s = info.param.scene;
                           return s.substr(0, s.find('.'));
                         });

// A number the code fixes and the art is drawn around.
struct Fixed {
  // Must be unique among the rows, as it tells the test cases apart.
  const char* what;              // the test's name
  const char* layout;            // under tools/art/ (nullptr: the scene has no layout)
  const char* key;               // its name under the layout's "fixed"
  // One number or several in the order the layout lists them, such as left and right limits, or
  // left, bottom, right, top for a zone.
  std::vector<float> value;      // the code's constant
  const char* scene = nullptr;   // under assets/scenes/, with:
  // Left null when no scene object stands at the number; the scene is then not built. If it is
  // set, `scene` must be set too.
  const char* object = nullptr;  // an object the scene stands at it (its local position)
};

class FixedNumber : public ::testing::TestWithParam<Fixed> {};

// The code's constant is the reference for two separate checks: the number in the layout, if there
// is a layout, and the position of the object, if one is named.
TEST_P(FixedNumber, LayoutAndSceneAgreeWithTheCode) {
  const Fixed& f = GetParam();
  if (f.layout) {
    auto layout = readLayout(f.layout);
    // Without a "fixed" block the value() call below would throw, so the test stops here with the
    // layout's name.
    ASSERT_TRUE(layout.contains("fixed")) << f.layout;
    // An absent key falls back to null, which same() rejects, and the message then prints null as
    // the layout's value.
    EXPECT_TRUE(same(layout["fixed"].value(f.key, nlohmann::json()), f.value))
        << f.layout << " fixed " << f.key << " = "
        << layout["fixed"].value(f.key, nlohmann::json());
  }
  if (!f.object) return;
  Scene scene(f.scene);
  ASSERT_EQ(scene.error, "");
  plat::Object* o = scene.find(f.object);
  ASSERT_NE(o, nullptr) << f.object;
  // Here the scene's position takes the part of the wanted list. It has three coordinates, so a
  // constant with fewer would fail: a row that names an object needs a full point.
  EXPECT_TRUE(same(nlohmann::json(numbers(o->localPosition)), f.value)) << f.object;
}

const char* kTruckSide = "truckside_layout.json";
const char* kEngine = "engine_layout.json";
const char* kInterior = "interior_layout.json";
const char* kPaint = "paint_layout.json";
const char* kDecor = "decor_layout.json";
const char* kGarage = "garage_layout.json";
const char* kExample = "example_layout.json";

// A row reads: test name, layout, key, the code's value and, where an object stands at it, scene
// and object. Two rows may share a key: EngineGrid2Out and EngineGrid1Out both check "gridOut",
// each against its own grid object. The bar rows repeat the same LoadingStation constants for four
// layouts, so changing one of them means changing all four. The last row has no layout, so its
// empty key is not used and only the scene is checked. When a constant changes in the code, its
// row fails until the layout, and the scene if named, follow.
INSTANTIATE_TEST_SUITE_P(
    Code, FixedNumber,
    ::testing::Values(
        Fixed{"TruckSideBarFull", kTruckSide, "barFull", {LoadingStation::kBarFull}},
        Fixed{"TruckSideBarHeight", kTruckSide, "barHeight", {LoadingStation::kBarHeight}},
        Fixed{"InteriorBarFull", kInterior, "barFull", {LoadingStation::kBarFull}},
        Fixed{"InteriorBarHeight", kInterior, "barHeight", {LoadingStation::kBarHeight}},
        Fixed{"DecorBarFull", kDecor, "barFull", {LoadingStation::kBarFull}},
        Fixed{"DecorBarHeight", kDecor, "barHeight", {LoadingStation::kBarHeight}},
        Fixed{"ExampleBarFull", kExample, "barFull", {LoadingStation::kBarFull}},
        Fixed{"ExampleBarHeight", kExample, "barHeight", {LoadingStation::kBarHeight}},
        Fixed{"ExampleReach", kExample, "reach", {example_drag::kReach}},
        Fixed{"TruckSideCraneX",
              kTruckSide,
              "craneX",
              {TruckSide::kLeftLimit, TruckSide::kRightLimit}},
        Fixed{
            "TruckSideCraneY", kTruckSide, "craneY", {TruckSide::kDownLimit, TruckSide::kUpLimit}},
        Fixed{"TruckSidePopOut", kTruckSide, "popOut", numbers(TruckSide::kPopOut)},
        Fixed{"TruckSidePanelIn", kTruckSide, "panelIn", numbers(TruckSide::kPanelIn)},
        Fixed{"TruckSidePanelOut", kTruckSide, "panelOut", numbers(TruckSide::kPanelOut),
              "TruckSide.json", "controller"},
        Fixed{"TruckSideRailOut", kTruckSide, "railOut", numbers(TruckSide::kRailOut)},
        Fixed{"TruckSideOnHook", kTruckSide, "onHook", numbers(TruckSide::kOnHook)},
        Fixed{"TruckSideArmIn", kTruckSide, "armIn", numbers(TruckSide::kArmIn)},
        Fixed{"TruckSideArmHome", kTruckSide, "armHome", numbers(TruckSide::kArmHome),
              "TruckSide.json", "dragArm"},
        Fixed{"TruckSideArmArea", kTruckSide, "armArea", numbers(TruckSide::kArmArea)},
        Fixed{"TruckSideCylinderIn", kTruckSide, "cylinderIn", numbers(TruckSide::kCylinderIn)},
        Fixed{"TruckSideCylinderOut", kTruckSide, "cylinderOut", numbers(TruckSide::kCylinderOut),
              "TruckSide.json", "cylinder"},
        Fixed{"TruckSideTorchIn", kTruckSide, "torchIn", numbers(TruckSide::kTorchIn)},
        Fixed{"TruckSideTorchOut", kTruckSide, "torchOut", numbers(TruckSide::kTorchOut),
              "TruckSide.json", "torch"},
        Fixed{"TruckSideTorchHandleCenter", kTruckSide, "torchHandleCenter",
              numbers(TruckSide::kTorchHandleCenter)},
        Fixed{"TruckSideTorchHandleSize", kTruckSide, "torchHandleSize",
              numbers(TruckSide::kTorchHandleSize)},
        Fixed{"TruckSideCameraAtFront", kTruckSide, "cameraAtFront",
              numbers(TruckSide::kCameraAtFront)},
        Fixed{"TruckSideFrontRailIn", kTruckSide, "frontRailIn", numbers(TruckSide::kFrontRailIn)},
        Fixed{"EngineGrid2In", kEngine, "grid2In", numbers(Engine::kGrid2In)},
        Fixed{"EngineGrid1In", kEngine, "grid1In", numbers(Engine::kGrid1In)},
        Fixed{"EngineGrid2Out", kEngine, "gridOut", numbers(Engine::kGridOut), "Engine.json",
              "grid2"},
        Fixed{"EngineGrid1Out", kEngine, "gridOut", numbers(Engine::kGridOut), "Engine.json",
              "grid"},
        Fixed{"EnginePopupOut", kEngine, "popupOut", numbers(Engine::kPopupOut)},
        Fixed{"EngineBottleIn", kEngine, "bottleIn", numbers(Engine::kBottleIn)},
        Fixed{"EngineBottleOut", kEngine, "bottleOut", numbers(Engine::kBottleOut), "Engine.json",
              "bottle"},
        Fixed{"EngineBottleSet", kEngine, "bottleSet", numbers(engine_drag::kBottleSet)},
        Fixed{"EngineDropZone",
              kEngine,
              "dropZone",
              {engine_drag::kZoneLeft, engine_drag::kZoneBottom, engine_drag::kZoneRight,
               engine_drag::kZoneTop}},
        Fixed{"InteriorOffer", kInterior, "offer", numbers(TruckInterior::kOffer)},
        Fixed{"InteriorReach", kInterior, "reach", {interiror_drag::kReach}},
        Fixed{"InteriorLine1", kInterior, "line1", numbers(line1indicating::kTarget)},
        Fixed{"InteriorLine2", kInterior, "line2", numbers(line2indicating::kTarget)},
        Fixed{"InteriorLine3", kInterior, "line3x", {line3indicating::kTargetX}},
        Fixed{"PaintTrack",
              kPaint,
              "track",
              {paintmachine::kTrackLeft, paintmachine::kTrackRight, paintmachine::kTrackY}},
        Fixed{"PaintZone",
              kPaint,
              "paintZone",
              {paintmachine::kZoneLeft, paintmachine::kZoneBottom, paintmachine::kZoneRight,
               paintmachine::kZoneTop}},
        Fixed{"PaintRest", kPaint, "rest", numbers(paintmachine::kRest), "Paint.json", "color"},
        Fixed{"PaintMachineAreaCenter", kPaint, "machineAreaCenter",
              numbers(Paint::kMachineAreaCenter)},
        Fixed{"PaintMachineAreaSize", kPaint, "machineAreaSize", numbers(Paint::kMachineAreaSize)},
        Fixed{"DecorGridIn", kDecor, "gridIn", numbers(Decor::kGridIn)},
        Fixed{"DecorRailIn", kDecor, "railIn", numbers(Decor::kRailIn)},
        Fixed{"DecorRailOut", kDecor, "railOut", numbers(Decor::kRailOut), "Decor.json", "rail"},
        Fixed{"DecorNextShown", kDecor, "nextShown", numbers(Decor::kNextShown)},
        Fixed{"GaragePageHeight", kGarage, "pageHeight", {Sel::kPageHeight}},
        Fixed{"GarageLastPage", kGarage, "lastPage", {static_cast<float>(Sel::kLastPage)}},
        Fixed{"GarageKept", kGarage, "kept", {static_cast<float>(parked_trucks::kKept)}},
        Fixed{"MainExitHidden", nullptr, "", numbers(Main::kExitHidden), "Main.json", "exit"}),
    testing_support::NameBy<&Fixed::what>{});

}  // namespace
