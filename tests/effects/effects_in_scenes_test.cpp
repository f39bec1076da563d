// Every attention effect, the tween shortcuts and the sound controller are put to work by a
// shipped scene: none is kept for its tests alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

void collectTypes(const nlohmann::json& objects, std::set<std::string>& out) {
  for (const auto& o : objects) {
    for (const auto& c : o.value("components", nlohmann::json::array()))
      out.insert(c.value("type", ""));
    collectTypes(o.value("children", nlohmann::json::array()), out);
  }
}

TEST(EffectsInScenes, EachEffectIsUsedBySomeScene) {
  std::set<std::string> used;
  for (const auto& f : fs::directory_iterator(fs::path(TRUKKO_SOURCE_DIR) / "assets/scenes")) {
    std::ifstream in(f.path());
    collectTypes(nlohmann::json::parse(in)["objects"], used);
  }
  for (const char* effect :
       {"ArrowEffect", "DownArrowEffect", "LeftArrowEffect", "ButtonEffect", "ScaleBtnEffect",
        "Rotation", "LoopRotate", "BlinkEffect", "SlideEffect", "Eye", "TweenShortcuts",
        "SoundController", "bgScroll", "bgScrollling", "ScrollScript"})
    EXPECT_TRUE(used.count(effect)) << effect << " is used by no scene";
}

}  // namespace
