// Hash-table tween settings read from scene data.
#include <gtest/gtest.h>

#include "platform/anim/TweenArgsField.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/data/SceneLoader.h"

namespace {

// A component that keeps tween settings from the scene, as an effect would.
class TweenHolder : public plat::Component {
  PLAT_COMPONENT(TweenHolder)
 public:
  plat::TweenArgs settings;
};

}  // namespace

// The key given here is the one scene data uses, and it reappears in load errors as
// "TweenHolder.settings".
PLAT_DEFINE_TYPE(TweenHolder, t.field("settings", &TweenHolder::settings))

namespace {

// Builds a two-object scene around the given settings and returns the loader's message, which is
// empty when the load succeeds.
std::string load(const std::string& settings, std::vector<std::unique_ptr<plat::Object>>& made) {
  plat::World w;
  w.log.setEcho(false);
  // The settings are pasted in as raw text, so they must be valid JSON themselves; otherwise parse
  // throws before the loader runs.
  auto doc = nlohmann::json::parse(R"({"objects": [{"name": "Objs"}, {"name": "slider",
    "components": [{"type": "TweenHolder", "settings": )" +
                                   settings + "}]}]}");
  std::string err = plat::buildFromJson(w, doc, "tween.json", made);
  // The world dies on return while the caller's vector lives on, so the objects have to go first.
  made.clear();
  return err;
}

TEST(TweenSettings, ReadEverySettingHashTweenKnows) {
  plat::World w;
  auto doc = nlohmann::json::parse(R"({"objects": [{"name": "Objs"}, {"name": "slider",
    "components": [{"type": "TweenHolder", "settings": {"y": 5, "time": 0.5,
      "easeType": "easeOutElastic", "looptype": "pingPong", "islocal": true,
      "position": [1, 2], "oncomplete": "nextBtnfalse", "oncompletetarget": "Objs"}}]}]})");
  // Declared after the world, so the objects are destroyed before it.
  std::vector<std::unique_ptr<plat::Object>> made;
  // Has to stop the test on failure, since made[1] is indexed next.
  ASSERT_EQ(plat::buildFromJson(w, doc, "tween.json", made), "");
  const plat::TweenArgs& s = made[1]->get<TweenHolder>()->settings;
  EXPECT_EQ(s.number("y"), 5.0f);
  // Written as "easeType" in the scene but found under the lower-case name.
  EXPECT_EQ(s.text("easetype"), "easeOutElastic");
  EXPECT_EQ(s.flag("islocal"), true);
  // Two numbers are enough for a vector: [1, 2] reads as (1, 2, 0).
  EXPECT_EQ(s.vector("position"), plat::Vec3(1, 2, 0));
  // The scene gives a name; the setting holds the object built under it, here the first in the
  // list.
  EXPECT_EQ(s.object("oncompletetarget"), made[0].get());
}

struct BadSettings {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* settings;
  const char* error;  // after "tween.json, object "slider", field "TweenHolder.settings": "
};

class TweenSettingErrors : public ::testing::TestWithParam<BadSettings> {};

TEST_P(TweenSettingErrors, NameTheFileObjectFieldAndSetting) {
  std::vector<std::unique_ptr<plat::Object>> made;
  // Compares the whole message, so {"tme": 1} must give the file, object and field prefix followed
  // by: unknown tween setting "tme".
  EXPECT_EQ(load(GetParam().settings, made),
            std::string("tween.json, object \"slider\", field \"TweenHolder.settings\": ") +
                GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenSettingErrors,
    ::testing::Values(
        BadSettings{"UnknownName", R"({"tme": 1})", "unknown tween setting \"tme\""},
        BadSettings{"WrongKind", R"({"time": "slow"})",
                    "tween setting \"time\": expected a number"},
        BadSettings{"UnknownEase", R"({"easetype": "easeOutWobble"})",
                    "tween setting \"easetype\": unknown ease \"easeOutWobble\""},
        BadSettings{"UnknownLoop", R"({"looptype": "bounce"})",
                    "tween setting \"looptype\": unknown loop kind \"bounce\"; expected none, "
                    "loop or pingPong"},
        BadSettings{"MissingTarget", R"({"oncompletetarget": "ghost"})", "no object \"ghost\""},
        BadSettings{"NotSettings", R"([1, 2])", "expected tween settings {\"time\": ..., ...}"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
