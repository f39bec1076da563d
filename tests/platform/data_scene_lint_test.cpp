// The scene lint over every shipped scene and template, and over small broken fixtures.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/World.h"
#include "platform/lint/SceneLint.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = TRUKKO_SOURCE_DIR;
const fs::path kFixtures = kSource / "tests/fixtures/lint";

// Each call lints in a World of its own, so nothing loaded or logged for one file can reach the
// next. The assets are the shipped ones even when the file itself is a fixture. A null names means
// that no name list goes with the file.
std::vector<std::string> lint(const fs::path& file, const plat::NameList* names = nullptr) {
  plat::World w;
  w.assetDir = (kSource / "assets").string();
  w.log.setEcho(false);
  return plat::lintSceneFile(w, file.string(), names);
}

// No lines give an empty text, so comparing the result with "" both demands a clean lint and
// prints the errors in full when there are some.
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (auto& l : lines) s += l + "\n";
  return s;
}

// Every shipped scene and template, as "scenes/Main.json".
std::vector<std::string> shippedFiles() {
  std::vector<std::string> files;
  for (const char* kind : {"scenes", "templates"})
    for (auto& e : fs::directory_iterator(kSource / "assets" / kind))
      if (e.path().extension() == ".json")
        files.push_back(std::string(kind) + "/" + e.path().filename().string());
  // directory_iterator gives the entries in no fixed order; sorting keeps the order of the tests
  // the same on every machine.
  std::sort(files.begin(), files.end());
  return files;
}

// The name lists kept beside the station controllers, by scene.
std::map<std::string, plat::NameList> stationNames() {
  std::map<std::string, plat::NameList> lists;
  for (auto& dir : fs::directory_iterator(kSource / "stations")) {
    fs::path file = dir.path() / "names.txt";
    // A station folder may do without a name list.
    if (!fs::exists(file)) continue;
    plat::NameList list;
    EXPECT_EQ(plat::readNameList(file.string(), list), "");
    // The key is the scene the list itself names, not the name of its folder.
    lists[list.scene] = list;
  }
  return lists;
}

class ShippedSceneLint : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedSceneLint, FindsNothingWrong) {
  fs::path file = kSource / "assets" / GetParam();
  auto lists = stationNames();
  // rfind with position 0 is a prefix test. "scenes/Main.json" looks for the list of "Main", while
  // "templates/Main.json" gets none, even though its stem is the same.
  auto it = GetParam().rfind("scenes/", 0) == 0 ? lists.find(file.stem().string()) : lists.end();
  EXPECT_EQ(joined(lint(file, it == lists.end() ? nullptr : &it->second)), "");
}

// The folders are read when the tests are registered, so a new scene or template gets its own test
// with no change here.
INSTANTIATE_TEST_SUITE_P(Files, ShippedSceneLint, ::testing::ValuesIn(shippedFiles()),
                         [](const auto& info) {
                           // gtest allows only letters, digits and underscores in these names:
                           // "scenes/Main.json" loses its last five characters and becomes
                           // "scenes_Main".
                           std::string n = info.param.substr(0, info.param.size() - 5);
                           std::replace(n.begin(), n.end(), '/', '_');
                           return n;
                         });

// The lint above starts from the scene files, so a list naming a scene that has no file would
// never be looked up there. This test catches it.
TEST(StationNames, EachListBelongsToAShippedScene) {
  for (auto& [scene, list] : stationNames())
    EXPECT_TRUE(fs::exists(kSource / "assets/scenes" / (scene + ".json"))) << list.file;
}

struct BrokenFixture {
  const char* file;
  const char* error;  // the one error the lint must report, in full after the file name
};

class SceneLintFaults : public ::testing::TestWithParam<BrokenFixture> {};

TEST_P(SceneLintFaults, NameTheFileObjectAndField) {
  fs::path file = kFixtures / GetParam().file;
  auto errors = lint(file);
  // ASSERT ends the test here when the count is wrong, so errors[0] is never read from an empty
  // list.
  ASSERT_EQ(errors.size(), 1u) << joined(errors);
  EXPECT_EQ(errors[0], file.string() + GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLintFaults,
    ::testing::Values(
        BrokenFixture{"BadOperation.json",
                      ", object \"ok\", field \"SpriteButton.TouchUp\": no operation \"pong\" on "
                      "\"ctl\""},
        BrokenFixture{"MissingImage.json",
                      ", object \"ok\", field \"Sprite.image\": no image \"UI/btn_okk\""},
        BrokenFixture{"MissingSound.json",
                      ", object \"ok\", field \"SpriteButton.buttonDownSound\": no sound "
                      "\"sounds/ui/button_dwn\""},
        BrokenFixture{"MissingParticleTexture.json",
                      ", object \"sparks\", field \"Particles.image\": no image "
                      "\"UI/star_partcle\""},
        BrokenFixture{"WrongEnum.json",
                      ", object \"sparks\", field \"Particles.shape\": unknown value \"cirle\"; "
                      "expected \"point\", \"circle\" or \"box\""},
        BrokenFixture{"UnknownType.json",
                      ", object \"ctl\", field \"Recordr\": unknown component type"},
        BrokenFixture{"Unformatted.json",
                      ": not in the scene layout; run python3 tools/format_scenes.py"}),
    [](const auto& info) {
      // Drops ".json": "WrongEnum.json" gives the test name "WrongEnum".
      std::string n = info.param.file;
      return n.substr(0, n.size() - 5);
    });

// A button's images come from its template's "image" parameter: a wrong one is named at each
// field the template fills with it, the sprite's first.
TEST(SceneLintTemplates, NameTheFieldsATemplateParameterFills) {
  fs::path file = kFixtures / "MissingButtonImage.json";
  auto errors = lint(file);
  ASSERT_EQ(errors.size(), 6u) << joined(errors);
  EXPECT_EQ(errors[0],
            file.string() + ", object \"ok\", field \"Sprite.image\": no image \"UI/btn_okk\"");
  EXPECT_EQ(
      errors[2],
      file.string() + ", object \"ok\", field \"Sprite.images\": no image \"UI/btn_okk_down\"");
}

TEST(SceneLintNames, ReportsEachMissingNameWithItsLine) {
  plat::NameList names;
  // readNameList answers with an empty text on success and with the error otherwise.
  ASSERT_EQ(plat::readNameList((kFixtures / "names.txt").string(), names), "");
  EXPECT_EQ(names.scene, "Good");
  auto errors = lint(kFixtures / "Good.json", &names);
  ASSERT_EQ(errors.size(), 1u) << joined(errors);
  // The error opens with the path and line of the name list, where the name is written, and ends
  // with the scene that lacks it.
  EXPECT_EQ(errors[0], (kFixtures / "names.txt").string() + ":6: no object \"okk\" in " +
                           (kFixtures / "Good.json").string());
}

TEST(SceneLintNames, ListsWithoutASceneLineAreRefused) {
  // The process id keeps test processes running side by side from sharing the file.
  fs::path file = fs::temp_directory_path() / ("trukko_names_" + std::to_string(::getpid()));
  // The unnamed stream closes at the end of the statement, so the text is on disk before it is
  // read back.
  std::ofstream(file) << "# no scene\npart1\n";
  plat::NameList names;
  // Comment lines count too: "part1" stands on the second line, and the error says 2.
  EXPECT_EQ(plat::readNameList(file.string(), names),
            file.string() + ":2: expected \"scene: NAME\" before the names");
  fs::remove(file);
}

}  // namespace
