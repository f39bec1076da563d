/*
 * Builds animated objects from JSON and checks how their states play, follow one another and
 * report mistakes. The text goes through the scene loader, so parsing is tested along with
 * playback. After that a test fires triggers and runs fixed 0.02 s frames, then compares the
 * object's scale and the sprite's opacity with the values worked out for that moment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/Sprite.h"
#include "tests/platform/anim_fixture.h"

using plat::Vec3;

namespace {

class AnimatorTest : public AnimFixture {
 protected:
  // Builds one object from scene data and brings it to life.
  plat::Object* make(const char* json, std::string* error = nullptr) {
    // On bad data the loader returns its complaint and leaves this list empty, which callers see
    // as a null pointer. The root's address is taken before adopt because the list is moved away
    // there. The world owns the objects from then on.
    std::vector<std::unique_ptr<plat::Object>> made;
    std::string e = plat::buildFromJson(world, nlohmann::json::parse(json), "test.json", made);
    if (error) *error = e;
    if (made.empty()) return nullptr;
    plat::Object* root = made.front().get();
    world.adopt(std::move(made));
    return root;
  }
};

// Each state shows a different ending: Open has no successor and holds its last frame, Close hands
// over to Gone, Gone has no length and animates nothing, and Pulse repeats. Tests address the
// states by index, so the order matters.
constexpr const char* kPopup = R"({"objects": [{"name": "popup", "components": [
  {"type": "Sprite"},
  {"type": "Animator", "defaultState": "Open", "states": [
    {"name": "Open", "length": 0.5, "scale": [[0, 0, 1], [1, 1, 1]]},
    {"name": "Close", "length": 0.3, "trigger": "Close", "scale": [[1, 1, 1], [0, 0, 1]],
     "opacity": [1, 0], "ease": "inQuad", "next": "Gone"},
    {"name": "Gone", "length": 0},
    {"name": "Pulse", "length": 0.2, "trigger": "Pulse", "loop": true, "opacity": [0, 1]}]}]}]})";

TEST_F(AnimatorTest, PlaysTheDefaultStateFromTheMomentItIsEnabled) {
  plat::Object* popup = make(kPopup);
  auto* a = popup->get<plat::Animator>();
  EXPECT_EQ(a->currentState(), "Open");
  EXPECT_EQ(popup->localScale, Vec3(0, 0, 1));  // no frame at full size before it opens
  // 12 frames of 0.02 s: 0.24 / 0.5 = 0.48 of the way, which is also the scale because no ease is
  // given and the default is linear.
  run(0.24);
  EXPECT_NEAR(popup->localScale.x, 0.48f, 1e-4f);
  // 0.74 s is past the end of the state. With no next state it stays current at its final scale.
  run(0.5);
  EXPECT_EQ(popup->localScale, Vec3(1, 1, 1));
  EXPECT_EQ(a->currentState(), "Open");
}

TEST_F(AnimatorTest, CloseTriggerShrinksAndFadesThenHandsOver) {
  plat::Object* popup = make(kPopup);
  auto* a = popup->get<plat::Animator>();
  auto* sprite = popup->get<plat::Sprite>();
  run(0.5);
  a->setTrigger("Close");
  EXPECT_EQ(a->currentState(), "Close");
  EXPECT_FLOAT_EQ(a->currentStateLength(), 0.3f);
  run(0.14);
  EXPECT_EQ(a->currentState(), "Close");
  // In-quad at 0.16 of 0.3 s (the frame of the trigger counts from the next step).
  run(0.02);
  // 0.16 / 0.3 is 0.533 and its square 0.284, so scale and opacity have both fallen to about
  // 0.716.
  float e = (0.16f / 0.3f) * (0.16f / 0.3f);
  EXPECT_NEAR(popup->localScale.x, 1 - e, 1e-3f);
  EXPECT_NEAR(sprite->color.a, 1 - e, 1e-3f);
  // 0.32 s in total, past the 0.3 s length. Gone sets neither scale nor opacity, so the end values
  // of Close must remain.
  run(0.16);
  EXPECT_EQ(a->currentState(), "Gone");
  EXPECT_EQ(popup->localScale, Vec3(0, 0, 1));
  EXPECT_EQ(sprite->color.a, 0);
  EXPECT_EQ(a->currentStateLength(), 0);
}

TEST_F(AnimatorTest, LoopingStateRunsAgainAndUnknownTriggersAreLogged) {
  plat::Object* popup = make(kPopup);
  auto* a = popup->get<plat::Animator>();
  a->setTrigger("Pulse");
  // 0.3 s is one full pass of 0.2 s and half of a second, so the opacity is back at 0.5.
  run(0.3);
  EXPECT_EQ(a->currentState(), "Pulse");
  EXPECT_NEAR(popup->get<plat::Sprite>()->color.a, 0.5f, 1e-3f);
  // A trigger that no state names leaves the current state playing.
  a->setTrigger("Explode");
  EXPECT_EQ(a->currentState(), "Pulse");
  EXPECT_TRUE(world.log.contains("popup: Animator has no trigger \"Explode\""));
}

TEST_F(AnimatorTest, StatesReadBackAsTheyWereWritten) {
  plat::Object* popup = make(kPopup);
  const auto* field = plat::Animator::typeInfo().field("states");
  ASSERT_NE(field, nullptr);
  nlohmann::json states = field->write(*popup->get<plat::Animator>());
  EXPECT_EQ(states[1]["trigger"], "Close");
  EXPECT_EQ(states[1]["ease"], "inQuad");
  EXPECT_EQ(states[1]["opacity"], nlohmann::json::parse("[1.0, 0.0]"));
  EXPECT_EQ(states[3]["loop"], true);
  // Settings that a state does not have are left out on writing, not filled with defaults.
  EXPECT_FALSE(states[2].contains("scale"));
}

TEST_F(AnimatorTest, BadStatesAreReportedWithTheirField) {
  struct Case {
    const char* state;
    const char* complaint;
  };
  const Case cases[] = {
      {R"({"length": 1})", "needs a \"name\""},
      {R"({"name": "A", "ease": "wobbly"})", "expected an ease name"},
      {R"({"name": "A", "scale": [1, 0]})", "\"scale\""},
      {R"({"name": "A", "opacity": [1]})", "expected [from, to]"},
      {R"({"name": "A", "lenght": 1})", "unknown key \"lenght\""},
  };
  for (const Case& c : cases) {
    // The wrapper is valid, so any error comes from the one state in the row. A single bad state
    // must stop the whole object from being built.
    std::string json = std::string(R"({"objects": [{"name": "p", "components": [)") +
                       R"({"type": "Animator", "states": [)" + c.state + "]}]}]}";
    std::string error;
    EXPECT_EQ(make(json.c_str(), &error), nullptr) << c.state;
    // The message names the component and field as well as the fault, so a mistake in a scene file
    // can be found.
    EXPECT_NE(error.find("Animator.states"), std::string::npos) << error;
    EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
  }
}

}  // namespace
