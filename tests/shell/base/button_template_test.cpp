// A scene button built from templates/Button.json needs only its picture and its binding.
#include <nlohmann/json.hpp>
#include "platform/audio/AudioSource.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/BoxVolume.h"
#include "shell/base/SpriteButton.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestComponents.h"

namespace {

using testing_support::Recorder;

// Builds a receiver and a templated button from one JSON scene, looks for the parts the scene
// itself does not list, then taps the button through the input and expects its message in the
// receiver's journal once.
class ButtonTemplateTest : public testing_support::GameFixture {};

TEST_F(ButtonTemplateTest, TouchAreaOfTheSpriteSoundsAndTheMessage) {
  Recorder::journal.clear();
  auto doc = nlohmann::json::parse(R"({"objects": [
    {"name": "rx", "components": [{"type": "Recorder", "label": "rx"}]},
    {"name": "b", "template": "Button", "position": [1, 1, 0], "components": [
      {"type": "Sprite", "image": "UI/btn_ok", "size": [2, 1]},
      {"type": "SpriteButton", "targetObject": "rx", "TouchUp": "ping"}]}]})");
  std::vector<std::unique_ptr<plat::Object>> made;
  ASSERT_EQ(plat::buildFromJson(w, doc, "buttons.json", made), "");
  // Taken before the vector is given away: moving the owning pointers leaves the object at the
  // same address, so b stays usable after adopt.
  plat::Object* b = made[1].get();
  w.adopt(std::move(made));
  frame();
  auto* area = b->get<plat::BoxVolume>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->size, plat::Vec3(2, 1, 0.2f));
  auto* button = b->get<SpriteButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_NE(button->buttonDownSound, nullptr);
  EXPECT_NE(button->buttonPressedSound, nullptr);
  EXPECT_NE(b->get<plat::AudioSource>(), nullptr);
  // The button stands at (1, 1) with a 2 by 1 area, so it reaches x = 2 and y = 1.5; this point is
  // inside by 0.1 and 0.05.
  tap({1.9f, 1.45f, 0});  // near a corner of the sprite
  seconds(0.1);
  EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "rx:ping"), 1);
}

}  // namespace
