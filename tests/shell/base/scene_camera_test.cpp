// The scene files leave the camera's aspect alone: each scene's controller sets it as its
// scene starts, whatever the camera had before.
#include <nlohmann/json.hpp>
#include "platform/data/SceneLoader.h"
#include "shell/Final.h"
#include "shell/Garage.h"
#include "shell/Main.h"
#include "shell/base/SceneCamera.h"
#include "stations/chassis/TruckSide.h"
#include "stations/decor/Decor.h"
#include "stations/engine/Engine.h"
#include "stations/example/ExampleStation.h"
#include "stations/interior/TruckInterior.h"
#include "stations/paint/Paint.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameFixture.h"

namespace {

// Checks one scene controller per case: a scene holding a single object with that component is
// built from JSON, handed to the world and run for one frame, after which the main camera must
// have the shared aspect. The string parameter is both the object's name and its component type.
class ControllerStart : public testing_support::GameWorld,
                        public ::testing::TestWithParam<std::string> {};

TEST_P(ControllerStart, SetsTheCameraAspect) {
  // A controller that left the camera alone would leave this 2 in place and fail the check below.
  plat::Camera::main()->aspect = 2;
  std::vector<std::unique_ptr<plat::Object>> made;
  const nlohmann::json scene = {
      {"objects", {{{"name", GetParam()}, {"components", {{{"type", GetParam()}}}}}}}};
  ASSERT_EQ(plat::buildFromJson(w, scene, "start", made), "");
  w.adopt(std::move(made));
  frame();
  EXPECT_FLOAT_EQ(plat::Camera::main()->aspect, scene_camera::kAspect);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ControllerStart,
                         ::testing::Values("Main", "TruckSide", "Engine", "TruckInterior", "Paint",
                                           "Decor", "Final", "Garage", "ExampleStation"),
                         testing_support::NameByText{});

}  // namespace
