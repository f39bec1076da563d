/*
 * Feeds formatScene a scene with shuffled keys, compares the result with one fixed text, then
 * formats that result again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "platform/data/SceneFormat.h"

namespace {

// Key order, one item per line for objects and their lists, short values on one line.
TEST(SceneFormat, WritesTheOneLayout) {
  // ordered_json keeps keys as written, and here "type" follows "order" and "name" follows
  // "position", so the sequence in the wanted text has to come from formatScene.
  auto doc = nlohmann::ordered_json::parse(R"({"objects": [{"components": [{"order": 2,
    "type": "Sprite", "size": [1.5, 2.0]}, {"type": "Recorder", "label":
    "a text long enough that the component no longer fits on one line of a hundred columns"}],
    "position": [0, 1, -10], "name": "cam", "children": [], "active": false}]})");
  const char* want = R"({
  "objects": [
    {
      "name": "cam",
      "active": false,
      "position": [0, 1, -10],
      "components": [
        {"type": "Sprite", "order": 2, "size": [1.5, 2.0]},
        {
          "type": "Recorder",
          "label": "a text long enough that the component no longer fits on one line of a hundred columns"
        }
      ],
      "children": []
    }
  ]
}
)";
  std::string once = plat::formatScene(doc);
  EXPECT_EQ(once, want);
  // Formatting must settle after one pass, or a formatted file would change again.
  EXPECT_EQ(plat::formatScene(nlohmann::ordered_json::parse(once)), once);
}

}  // namespace
