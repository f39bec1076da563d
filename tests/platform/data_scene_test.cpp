/*
 * Checks how scene JSON becomes objects, from a parsed document, from files with templates, and
 * through the World's scene loading. The build functions return an empty text on success; on an
 * error they return a message naming the file and the place, and leave the list of made objects
 * empty. Two tables of bad input compare only a telling part of that message. The file tests share
 * a fixture that gives each test a fresh World whose assets lie in a temporary folder. There
 * loadScene only notes a request, which endFrame carries out, while loadSceneNow loads at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include "platform/core/World.h"
#include "platform/data/SceneLoader.h"
#include "platform/host/Loop.h"
#include "tests/support/TestComponents.h"

namespace fs = std::filesystem;
using testing_support::Recorder;

namespace {

nlohmann::json parse(const char* text) {
  // nlohmann's parse throws on malformed text, so a slip in a test's own JSON fails that test at
  // once.
  return nlohmann::json::parse(text);
}

TEST(SceneData, BuildsHierarchyTransformsAndReferences) {
  plat::World w;
  std::vector<std::unique_ptr<plat::Object>> made;
  // The trolley refers to "hook", which comes later in the document, and the hook refers back to
  // the trolley. References can therefore be resolved only once the objects exist. The hook also
  // lists itself among its peers, which is allowed.
  auto doc = parse(R"({"objects": [
    {"name": "rail", "position": [1, 2, 3], "children": [
      {"name": "trolley", "tag": "Crane", "scale": [2, 2, 1],
       "components": [{"type": "Recorder", "label": "t", "peer": "hook"}]}]},
    {"name": "hook", "active": false,
     "components": [{"type": "Recorder", "other": "rail/trolley", "peers": ["rail/trolley", "hook"]}]}
  ]})");
  ASSERT_EQ(plat::buildFromJson(w, doc, "test.json", made), "");
  // Objects are listed parent first, then its children, then the next root: rail is 0, trolley 1
  // and hook 2. The indexes below rely on this.
  ASSERT_EQ(made.size(), 3u);
  auto* trolley = made[1].get();
  auto* hook = made[2].get();
  EXPECT_EQ(trolley->path(), "rail/trolley");
  EXPECT_EQ(trolley->tag, "Crane");
  // position() includes the parent: the trolley gives no position of its own, so it stands where
  // the rail does, at (1, 2, 3).
  EXPECT_EQ(trolley->position(), plat::Vec3(1, 2, 3));
  EXPECT_FALSE(hook->activeSelf());
  // The same kind of text leads to different things depending on the field: "peer" ends at the
  // Recorder on the named object, "other" at the object itself.
  EXPECT_EQ(trolley->get<Recorder>()->peer, hook->get<Recorder>());
  EXPECT_EQ(hook->get<Recorder>()->other, trolley);
  EXPECT_EQ(hook->get<Recorder>()->peers.size(), 2u);
}

// One bad document: name becomes the test's name, and mustMention is a part of the error that has
// to appear word for word. The rest of the message may change without breaking the case.
struct BadScene {
  const char* name;
  const char* json;
  const char* mustMention;
};

class SceneErrors : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneErrors, NameTheFileObjectAndField) {
  plat::World w;
  std::vector<std::unique_ptr<plat::Object>> made;
  // This parse throws on broken JSON, so the table can hold only well-formed documents with wrong
  // content. Broken text belongs in the BadFile table, which goes through buildFromFile.
  auto doc = nlohmann::json::parse(GetParam().json);
  std::string err = plat::buildFromJson(w, doc, "bad.json", made);
  EXPECT_NE(err.find("bad.json"), std::string::npos) << err;
  EXPECT_NE(err.find(GetParam().mustMention), std::string::npos) << err;
  // A failed build hands over nothing, even when sound objects came before the bad one, as in
  // RootsShareAName, where the first "a" is fine by itself.
  EXPECT_TRUE(made.empty());
}

// Several numbers are chosen to slip through a careless conversion. 4294967301 is 2^32 + 5 and
// would turn into 5 if cut to 32 bits; -2147483649 is one below the smallest 32-bit integer; 1e39
// fits a double but not a float, whose largest value is about 3.4e38. Others, such as an order of
// 40000 or a position of 20000, fit their type but lie outside the range the field accepts. An
// object without a usable name appears as "?" in the path, so the child of "p" is reported as
// "p/?".
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneErrors,
    ::testing::Values(
        BadScene{"UnknownType", R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
                 "object \"a\", field \"Nope\""},
        BadScene{
            "UnknownField",
            R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "colour": 1}]}]})",
            "field \"Recorder.colour\""},
        BadScene{
            "WrongValueType",
            R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "count": "x"}]}]})",
            "field \"Recorder.count\": expected an integer"},
        BadScene{
            "DanglingReference",
            R"({"objects": [{"name": "p", "children": [{"name": "a", "components": [{"type": "Recorder", "other": "ghost"}]}]}]})",
            "object \"p/a\", field \"Recorder.other\": no object \"ghost\""},
        BadScene{
            "ComponentMissingOnReferencedObject",
            R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "peer": "b"}]}, {"name": "b"}]})",
            "has no Recorder"},
        BadScene{"BadVector", R"({"objects": [{"name": "a", "position": [1]}]})",
                 "field \"position\""},
        BadScene{"UnknownObjectKey", R"({"objects": [{"name": "a", "colour": 1}]})",
                 "field \"colour\""},
        BadScene{"NoName", R"({"objects": [{"tag": "x"}]})", "field \"name\""},
        BadScene{
            "UnknownParticleShape",
            R"({"objects": [{"name": "a", "components": [{"type": "Particles", "shape": "cone"}]}]})",
            "object \"a\", field \"Particles.shape\": unknown value \"cone\"; expected "
            "\"point\", \"circle\" or \"box\""},
        BadScene{
            "UnknownTextAlignment",
            R"({"objects": [{"name": "a", "components": [{"type": "TextLabel", "alignment": "middle"}]}]})",
            "field \"TextLabel.alignment\": unknown value \"middle\""},
        BadScene{
            "UnknownMaskInteraction",
            R"({"objects": [{"name": "a", "components": [{"type": "Sprite", "maskInteraction": 3}]}]})",
            "field \"Sprite.maskInteraction\": unknown value 3; expected 0, 1 or 2"},
        BadScene{"NameIsANumber", R"({"objects": [{"name": 5}]})",
                 "object \"?\", field \"name\": missing or not a text"},
        BadScene{"ChildNameIsANumber",
                 R"({"objects": [{"name": "p", "children": [{"name": 5, "tag": 1}]}]})",
                 "object \"p/?\", field \"name\""},
        BadScene{"NameWithSlash", R"({"objects": [{"name": "a/b"}]})",
                 "object \"a/b\", field \"name\": expected a text without"},
        BadScene{"EmptyName", R"({"objects": [{"name": ""}]})",
                 "field \"name\": expected a text without"},
        BadScene{"SiblingsShareAName",
                 R"({"objects": [{"name": "p", "children": [{"name": "a"}, {"name": "a"}]}]})",
                 "object \"p/a\", field \"name\": another object beside it has this name"},
        BadScene{"RootsShareAName", R"({"objects": [{"name": "a"}, {"name": "a"}]})",
                 "object \"a\", field \"name\": another object"},
        BadScene{"FloatBeyondFloatRange", R"({"objects": [{"name": "a", "position": [1e39, 0]}]})",
                 "object \"a\", field \"position\": out of range: 1e+39"},
        BadScene{"PositionFarAway", R"({"objects": [{"name": "a", "position": [0, 20000]}]})",
                 "field \"position\": out of range: 20000; expected -10000 to 10000"},
        BadScene{"ScaleHuge", R"({"objects": [{"name": "a", "scale": [1000, 1]}]})",
                 "field \"scale\": out of range"},
        BadScene{
            "FieldFloatBeyondFloatRange",
            R"({"objects": [{"name": "a", "components": [{"type": "Particles", "speed": 1e39}]}]})",
            "field \"Particles.speed\": out of range: 1e+39"},
        BadScene{
            "IntegerWraps",
            R"({"objects": [{"name": "a", "components": [{"type": "Sprite", "order": 4294967301}]}]})",
            "field \"Sprite.order\": out of range: 4294967301"},
        BadScene{
            "IntegerBelow32Bits",
            R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "count": -2147483649}]}]})",
            "field \"Recorder.count\": out of range"},
        BadScene{
            "OrderOutOfRange",
            R"({"objects": [{"name": "a", "components": [{"type": "Sprite", "order": 40000}]}]})",
            "field \"Sprite.order\": out of range: 40000; expected -32768 to 32767"},
        BadScene{
            "ColourNotHex",
            R"({"objects": [{"name": "a", "components": [{"type": "Sprite", "color": "#1g2h3i"}]}]})",
            "field \"Sprite.color\": expected \"#rrggbb\""},
        BadScene{
            "ColourChannelAboveOne",
            R"({"objects": [{"name": "a", "components": [{"type": "Sprite", "color": [2, 0, 0]}]}]})",
            "field \"Sprite.color\": out of range"},
        BadScene{
            "SpriteHuge",
            R"({"objects": [{"name": "a", "components": [{"type": "Sprite", "size": [1, 1e6]}]}]})",
            "field \"Sprite.size\": out of range: 1000000; expected 0 to 10000"},
        BadScene{
            "SpriteNegative",
            R"({"objects": [{"name": "a", "components": [{"type": "Sprite", "size": [-1, 1]}]}]})",
            "field \"Sprite.size\": out of range: -1"},
        BadScene{
            "VolumeNegative",
            R"({"objects": [{"name": "a", "components": [{"type": "AudioSource", "volume": -0.5}]}]})",
            "field \"AudioSource.volume\": out of range: -0.5; expected 0 to 1"},
        BadScene{
            "VolumeAboveOne",
            R"({"objects": [{"name": "a", "components": [{"type": "AudioSource", "volume": 3}]}]})",
            "field \"AudioSource.volume\": out of range"},
        BadScene{
            "ParticleCountHuge",
            R"({"objects": [{"name": "a", "components": [{"type": "Particles", "maxParticles": 100000000}]}]})",
            "field \"Particles.maxParticles\": out of range"},
        BadScene{
            "TextSizeNegative",
            R"({"objects": [{"name": "a", "components": [{"type": "TextLabel", "size": -1}]}]})",
            "field \"TextLabel.size\": out of range"},
        BadScene{"CameraSizeZero",
                 R"({"objects": [{"name": "a", "components": [{"type": "Camera", "size": 0}]}]})",
                 "field \"Camera.size\": out of range"},
        BadScene{"TemplateNameIsANumber", R"({"objects": [{"template": 3}]})",
                 "field \"template\": expected a template name"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each test an asset folder of its own with empty "scenes" and "templates" inside, and a
// World that reads from it. gtest makes a new fixture object for each test, so the World starts
// fresh, without the scene or log of the test before.
class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test processes that run side by side. Tests within one process use
    // the same path in turn, which works because TearDown removes the folder.
    dir = fs::temp_directory_path() / ("trukko_scene_" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "templates");
    w.assetDir = dir.string();
    // The journal is static and outlives a test; without this, entries of an earlier test would
    // still be in it.
    Recorder::journal.clear();
  }
  void TearDown() override { fs::remove_all(dir); }
  // The unnamed stream closes at the end of the statement, so the file is complete when the loader
  // opens it. A stream makes no folders: rel has to lie in one that SetUp created.
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  fs::path dir;
  plat::World w;
};

TEST_F(SceneFiles, BadOrMissingSceneKeepsTheCurrentOne) {
  write("scenes/Good.json",
        R"({"objects": [{"name": "keep", "components": [{"type": "Recorder"}]}]})");
  write("scenes/Bad.json", R"({"objects": [{"name": "x", "components": [{"type": "Nope"}]}]})");
  write("scenes/Broken.json", R"({"objects": [)");
  ASSERT_TRUE(w.loadSceneNow("Good"));
  // Three ways to fail: an unknown component type, JSON that is cut short, and a file that does
  // not exist. Each has to leave the loaded scene and its objects as they were.
  for (const char* name : {"Bad", "Broken", "Missing"}) {
    w.loadScene(name);
    // The load is attempted here, not in loadScene, so the checks have to come after it.
    w.endFrame();
    EXPECT_EQ(w.sceneName(), "Good");
    EXPECT_NE(w.find("keep"), nullptr);
  }
  // One log line for each failed load, and none from the good one.
  EXPECT_EQ(w.log.lines().size(), 3u);
}

TEST_F(SceneFiles, LoadReplacesTheSceneButKeepsPersistentObjects) {
  write("scenes/A.json",
        R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "label": "a"}]}]})");
  write("scenes/B.json", R"({"objects": [{"name": "b"}]})");
  ASSERT_TRUE(w.loadSceneNow("A"));
  // Made by code rather than by a scene, and marked to survive the change; "a" carries no such
  // mark and has to go.
  w.create("music")->keepAcrossScenes();
  w.loadScene("B");
  EXPECT_EQ(w.sceneName(), "A");  // not before the end of the frame
  w.endFrame();
  EXPECT_EQ(w.sceneName(), "B");
  EXPECT_EQ(w.find("a"), nullptr);
  EXPECT_NE(w.find("b"), nullptr);
  EXPECT_NE(w.find("music"), nullptr);
  // Scene B has no Recorder that could write to the journal after this, so the last entry shows
  // that the old scene's component was told of its destruction.
  EXPECT_EQ(Recorder::journal.back(), "a:destroy");
}

// While the hold answers "not yet" for the scene asked for (its files are still on their way),
// the current scene runs on and the load is tried again after every frame; the last scene asked
// for is the one that loads once the hold lets it go.
TEST_F(SceneFiles, AHeldLoadWaitsWithTheCurrentSceneRunning) {
  write("scenes/A.json",
        R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "label": "a"}]}]})");
  write("scenes/B.json", R"({"objects": [{"name": "b"}]})");
  write("scenes/C.json", R"({"objects": [{"name": "c"}]})");
  ASSERT_TRUE(w.loadSceneNow("A"));
  // The scenes whose files are still missing. The hold reads this set each time it is called, so
  // changing the set is how the test lets a scene go.
  std::set<std::string> waiting = {"B", "C"};
  std::vector<std::string> asked;
  w.sceneHold = [&](const std::string& scene) {
    asked.push_back(scene);
    return waiting.count(scene) > 0;
  };
  EXPECT_FALSE(w.sceneLoadHeld());  // nothing asked for
  w.loadScene("B");
  // More than one frame, to show that a held request is neither dropped nor carried out after the
  // first try.
  for (int frame = 0; frame < 3; ++frame) {
    w.endFrame();
    EXPECT_EQ(w.sceneName(), "A");
    EXPECT_NE(w.find("a"), nullptr);
    EXPECT_TRUE(w.sceneLoadHeld());
  }
  EXPECT_EQ(asked.back(), "B");  // the hold is asked about the scene asked for
  w.loadScene("C");
  // B is free to load now, but C was asked for after it and still waits. If the request for B had
  // been kept beside the newer one, this frame would load B.
  waiting.erase("B");
  w.endFrame();
  EXPECT_EQ(w.sceneName(), "A");
  waiting.clear();
  // C is still to be loaded, yet the answer changes as soon as the set is empty and before a frame
  // ends: it follows what the hold says now, not what it said at the last try.
  EXPECT_FALSE(w.sceneLoadHeld());
  w.endFrame();
  EXPECT_EQ(w.sceneName(), "C");
  EXPECT_EQ(w.find("a"), nullptr);
  // With C loaded no request is left, so nothing counts as held.
  EXPECT_FALSE(w.sceneLoadHeld());
  // Waiting is not an error: the held frames leave no line in the log.
  EXPECT_TRUE(w.log.lines().empty());
}

TEST_F(SceneFiles, TemplatesAreInstantiatedAndOverridden) {
  write("templates/Button.json", R"({"object": {"name": "button", "scale": [2, 2, 1],
    "components": [{"type": "Recorder", "label": "button"}]}})");
  write("scenes/T.json",
        R"({"objects": [{"template": "Button", "name": "play", "position": [1, 0, 0]}]})");
  // The object is found as "play": the name given in the scene replaces the template's "button".
  ASSERT_TRUE(w.loadSceneNow("T"));
  plat::Object* play = w.find("play");
  ASSERT_NE(play, nullptr);
  // The scale comes from the template, since the scene gives none; the position below comes from
  // the scene.
  EXPECT_EQ(play->localScale, plat::Vec3(2, 2, 1));
  EXPECT_EQ(play->localPosition, plat::Vec3(1, 0, 0));
  // Templates can also be made by code while a scene runs, without a scene object that overrides
  // anything.
  plat::Object* copy = w.instantiate("Button");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->get<Recorder>()->label, "button");
  // An unknown template gives null, so callers that cannot be sure of the name have to test the
  // result.
  EXPECT_EQ(w.instantiate("Nothing"), nullptr);
}

// A scene object overrides single fields of single components and children of its template.
TEST_F(SceneFiles, TemplateFieldsMergeComponentByComponent) {
  write("templates/Pair.json", R"({"object": {"name": "pair", "tag": "T",
    "components": [{"type": "Recorder", "label": "first", "count": 3},
                   {"type": "Recorder", "label": "second", "enabled": false}],
    "children": [{"name": "kid", "position": [1, 1, 0],
                  "components": [{"type": "Recorder", "label": "kid", "count": 7}]}]}})");
  write("scenes/M.json", R"({"objects": [{"template": "Pair", "name": "p",
    "components": [{"type": "Recorder", "count": 5}, {"type": "Recorder", "enabled": true},
                   {"type": "Recorder", "label": "third"}],
    "children": [{"name": "kid", "components": [{"type": "Recorder", "label": "kid2"}]},
                 {"name": "extra"}]}]})");
  // The scene lists three Recorders against the template's two. They pair up in order, the first
  // with the first and the second with the second, and the one left over is added as a new
  // component.
  ASSERT_TRUE(w.loadSceneNow("M"));
  plat::Object* p = w.find("p");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tag, "T");
  auto recs = p->getAll<Recorder>();
  ASSERT_EQ(recs.size(), 3u);
  // The first keeps its label and has its count changed from 3 to 5. The second keeps its label
  // and has enabled turned from false to true; neither side gives a count, so it stays 0. The
  // third exists only in the scene and has the defaults for count and enabled.
  struct Want {
    const char* label;
    int count;
    bool enabled;
  } want[] = {{"first", 5, true}, {"second", 0, true}, {"third", 0, true}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(recs[i]->label, want[i].label) << i;
    EXPECT_EQ(recs[i]->count, want[i].count) << i;
    EXPECT_EQ(recs[i]->enabled(), want[i].enabled) << i;
  }
  // Children are matched by name: the scene's "kid" changes the template's "kid" instead of adding
  // a second one, and "extra", which has no match, comes after it.
  ASSERT_EQ(p->childCount(), 2);
  plat::Object* kid = p->child(0);
  EXPECT_EQ(kid->localPosition, plat::Vec3(1, 1, 0));
  EXPECT_EQ(kid->get<Recorder>()->label, "kid2");
  // The scene changes only the label of the kid's Recorder, so the count of 7 and the position
  // above remain from the template.
  EXPECT_EQ(kid->get<Recorder>()->count, 7);
  EXPECT_EQ(p->child(1)->name, "extra");
}

// A template's parameters fill its texts: names, references and lists alike; an object gives
// its own values or takes the defaults, and braces that name no parameter stay as written.
TEST_F(SceneFiles, TemplateParametersFillTheTemplatesTexts) {
  write("templates/Look.json", R"({"parameters": {"image": "plain", "peer": "a"},
    "object": {"name": "look", "components": [
      {"type": "Recorder", "label": "{image}_down {x} {image", "other": "{peer}"}],
      "children": [{"name": "{image}"}]}})");
  write("scenes/M.json", R"({"objects": [{"name": "a"},
    {"template": "Look", "name": "play", "parameters": {"image": "play"}},
    {"template": "Look", "name": "plain",
     "components": [{"type": "Recorder", "label": "{image} as written"}]}]})");
  ASSERT_TRUE(w.loadSceneNow("M"));
  plat::Object* play = w.find("play");
  ASSERT_NE(play, nullptr);
  // Only "{image}" is a whole parameter in braces. "{x}" names no parameter and the last "{image"
  // is never closed, so both stay as they are.
  EXPECT_EQ(play->get<Recorder>()->label, "play_down {x} {image");
  // The scene gives no "peer", so "{peer}" becomes the default "a". The reference is looked up
  // with the filled text, not with the braces.
  EXPECT_EQ(play->get<Recorder>()->other, w.find("a"));
  ASSERT_EQ(play->childCount(), 1);
  EXPECT_EQ(play->child(0)->name, "play");
  plat::Object* plain = w.find("plain");
  ASSERT_NE(plain, nullptr);
  // Parameters fill the template's own texts, not those the scene puts over them, so the braces in
  // this override survive although "image" is a parameter.
  EXPECT_EQ(plain->get<Recorder>()->label, "{image} as written");
  EXPECT_EQ(plain->child(0)->name, "plain");
  // Made on its own, the template takes its defaults.
  write("templates/Alone.json", R"({"parameters": {"image": "plain"},
    "object": {"name": "alone", "components": [{"type": "Recorder", "label": "{image}_down"}]}})");
  // This template's file was written after the scene had loaded, so instantiate has to read it at
  // this point.
  plat::Object* alone = w.instantiate("Alone");
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(alone->get<Recorder>()->label, "plain_down");
}

}  // namespace

namespace {

// A chain of `levels` objects, each the only child of the one before.
std::string nested(int levels) {
  // nested(2) gives n, n, leaf: levels + 1 objects, the leaf lying levels deep. Each level opens
  // one object and one list in the text, so brackets nest about twice as deep as children. The two
  // loops have to run equally often or the JSON does not close.
  std::string s;
  for (int i = 0; i < levels; ++i) s += R"({"name": "n", "children": [)";
  s += R"({"name": "leaf"})";
  for (int i = 0; i < levels; ++i) s += "]}";
  return R"({"objects": [)" + s + "]}";
}

struct BadFile {
  const char* name;
  // A string that owns its text, because some cases are put together at run time: a pointer into
  // the result of nested() would be left dangling once the table is built.
  std::string scene;
  std::string template_;  // templates/T.json when not empty
  const char* mustMention;
};

// WithParamInterface adds only GetParam. TestWithParam would bring in ::testing::Test a second
// time beside the one SceneFiles already derives from.
class SceneFileErrors : public SceneFiles, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SceneFileErrors, AreLoadErrorsNamingWhere) {
  write("scenes/S.json", GetParam().scene);
  // Cases without a template text leave T.json out, so the folder holds just the scene.
  if (!GetParam().template_.empty()) write("templates/T.json", GetParam().template_);
  std::vector<std::unique_ptr<plat::Object>> made;
  // Called directly rather than through the World's loading, so the error comes back as a text to
  // search.
  std::string err = plat::buildFromFile(w, (dir / "scenes/S.json").string(), made);
  // The scene's file has to be named even when the fault lies in the template: TemplateNotJson
  // must mention both S.json and T.json.
  EXPECT_NE(err.find("S.json"), std::string::npos) << err;
  EXPECT_NE(err.find(GetParam().mustMention), std::string::npos) << err;
  EXPECT_TRUE(made.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrors,
    ::testing::Values(
        BadFile{"TemplateObjectIsAList", R"({"objects": [{"template": "T", "name": "a"}]})",
                R"({"object": [1, 2]})", "object \"a\", field \"template\": no usable template"},
        BadFile{"TemplateObjectIsANumber", R"({"objects": [{"template": "T"}]})",
                R"({"object": 7})", "field \"template\": no usable template \"T\""},
        BadFile{"TemplateNotJson", R"({"objects": [{"template": "T"}]})", "{\n  \"object\": ,",
                "T.json: not valid JSON at line 2, column 13"},
        BadFile{"TemplateOfItself", R"({"objects": [{"template": "T"}]})",
                R"({"object": {"name": "t", "children": [{"template": "T"}]}})",
                "nested deeper than 64 levels"},
        BadFile{"TemplateNameWrong", R"({"objects": [{"template": "Nope", "name": "a"}]})", "",
                "object \"a\", field \"template\": no usable template \"Nope\""},
        BadFile{"OverrideFieldWrong",
                R"({"objects": [{"template": "T", "name": "a",
                    "components": [{"type": "Recorder", "lable": "x"}]}]})",
                R"({"object": {"name": "t", "components": [{"type": "Recorder"}]}})",
                "object \"a\", field \"Recorder.lable\": unknown field"},
        BadFile{"OverrideValueWrong",
                R"({"objects": [{"template": "T", "name": "a",
                    "components": [{"type": "Recorder", "count": "x"}]}]})",
                R"({"object": {"name": "t", "components": [{"type": "Recorder"}]}})",
                "object \"a\", field \"Recorder.count\": "},
        BadFile{"OverrideInAChildWrong",
                R"({"objects": [{"template": "T", "name": "a",
                    "children": [{"name": "k", "components": [{"type": "Recorder", "peer": "z"}]}]}]})",
                R"({"object": {"name": "t", "children": [{"name": "k"}]}})",
                "object \"a/k\", field \"Recorder.peer\": no object \"z\""},
        BadFile{
            "ParameterWrong",
            R"({"objects": [{"template": "T", "name": "a", "parameters": {"imgae": "x"}}]})",
            R"({"parameters": {"image": "i"}, "object": {"name": "t"}})",
            "object \"a\", field \"parameters.imgae\": the template \"T\" has no such parameter"},
        BadFile{"ParameterNotAText",
                R"({"objects": [{"template": "T", "name": "a", "parameters": {"image": 3}}]})",
                R"({"parameters": {"image": "i"}, "object": {"name": "t"}})",
                "object \"a\", field \"parameters.image\": expected a text"},
        BadFile{"ParametersNotAnObject",
                R"({"objects": [{"template": "T", "name": "a", "parameters": ["x"]}]})",
                R"({"parameters": {"image": "i"}, "object": {"name": "t"}})",
                "object \"a\", field \"parameters\": expected {"},
        BadFile{"ParametersWithoutTemplate",
                R"({"objects": [{"name": "a", "parameters": {"image": "x"}}]})", "",
                "object \"a\", field \"parameters\": only an object made from a template"},
        BadFile{"DefaultNotAText", R"({"objects": [{"template": "T", "name": "a"}]})",
                R"({"parameters": {"image": 1}, "object": {"name": "t"}})",
                "templates/T.json, field \"parameters.image\": expected a text)"},
        BadFile{"BrokenJson", "{\"objects\": [\n  {\"name\": \"a\",,}\n]}", "",
                "S.json: not valid JSON at line 2, column 16"},
        BadFile{"CutShort", "{\"objects\": [", "", "not valid JSON at line 1, column 14"},
        BadFile{"NumberBeyondDouble",
                "{\"objects\": [\n{\"name\": \"a\", \"position\": [1e999, 0]}]}", "",
                "not valid JSON at line 2, column 32"},
        BadFile{"ChildrenTooDeep", nested(65), "", "field \"children\": nested deeper than 64"},
        BadFile{"ChildrenFarTooDeep", nested(50000), "", "nested deeper than 256 levels"},
        BadFile{"ListsFarTooDeep",
                R"({"objects": [{"name": "a", "tag": )" + std::string(100000, '[') +
                    std::string(100000, ']') + "}]}",
                "", "nested deeper than 256 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFiles, SixtyFourLevelsOfChildrenLoad) {
  // The deepest chain that is allowed; nested(65) in the table above is the first one refused. The
  // text of this one nests 131 brackets deep (2 around the list, 2 for each level, 1 for the
  // leaf), well under 256, so the limit on children is the one being tested.
  write("scenes/S.json", nested(64));
  std::vector<std::unique_ptr<plat::Object>> made;
  EXPECT_EQ(plat::buildFromFile(w, (dir / "scenes/S.json").string(), made), "");
  // 64 objects named "n" and the leaf. Sharing the name is no conflict, since each is the only
  // child of its parent.
  EXPECT_EQ(made.size(), 65u);
}

// Objects with the same name may live under different parents.
TEST_F(SceneFiles, CousinsMayShareANameButNotSiblings) {
  write(
      "scenes/S.json",
      R"({"objects": [{"name": "p", "children": [{"name": "a"}]}, {"name": "q", "children": [{"name": "a"}]}]})");
  std::vector<std::unique_ptr<plat::Object>> made;
  // The paths "p/a" and "q/a" differ, so a reference can still tell the two apart. The refusal of
  // equal names side by side is covered by SiblingsShareAName and RootsShareAName.
  EXPECT_EQ(plat::buildFromFile(w, (dir / "scenes/S.json").string(), made), "");
}

}  // namespace
