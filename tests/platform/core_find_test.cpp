// World::find answers from a name index; these cases check it against the walk it stands for,
// over random trees that grow, move, hide, die and change scenes.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "tests/support/CaseName.h"

namespace {

// The walk find stands for: the first active object with the name, depth first, the current
// scene's roots in the World's order and then those kept across scenes; inactive and
// destroyed objects hide their subtrees.
plat::Object* walkFrom(plat::Object* o, const std::string& name) {
  if (!o->activeSelf() || o->destroyed()) return nullptr;
  if (o->name == name) return o;
  for (auto* c : o->children())
    if (auto* f = walkFrom(c, name)) return f;
  return nullptr;
}

plat::Object* walk(const plat::World& w, const std::string& name) {
  for (bool kept : {false, true})
    for (auto& o : w.objects())
      if (!o->parent() && o->persistent() == kept)
        if (auto* f = walkFrom(o.get(), name)) return f;
  return nullptr;
}

const std::vector<std::string> kNames = {"a", "b", "c", "d", "Main Camera", "missing"};

// Random changes of every kind find depends on, each followed by a check of every name.
class RandomTrees : public testing::TestWithParam<unsigned> {
 protected:
  plat::World w;
  std::mt19937 rng{GetParam()};

  int below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  const std::string& anyName() { return kNames[below(static_cast<int>(kNames.size()) - 1)]; }
  plat::Object* anyObject() {
    if (w.objects().empty()) return nullptr;
    return w.objects()[below(static_cast<int>(w.objects().size()))].get();
  }
  plat::Object* anyParent() {
    plat::Object* p = below(4) == 0 ? nullptr : anyObject();
    return p && p->destroyed() ? nullptr : p;
  }

  // A batch made as the scene loader makes one: linked first, then taken in at once.
  void adoptBatch() {
    std::vector<std::unique_ptr<plat::Object>> made;
    int n = 1 + below(6);
    for (int i = 0; i < n; ++i) {
      made.push_back(std::make_unique<plat::Object>(w, anyName(), w.nextSerial()));
      if (i > 0 && below(3) != 0) made.back()->setParent(made[below(i)].get(), false);
      if (below(5) == 0) made.back()->setActive(false);
    }
    w.adopt(std::move(made));
  }

  // What a scene load does: every root not kept is destroyed and swept, a new scene comes.
  void changeScene() {
    for (auto& o : w.objects())
      if (!o->parent() && !o->persistent()) o->destroy();
    w.endFrame();
    adoptBatch();
  }

  void change() {
    plat::Object* o = anyObject();
    switch (below(9)) {
      case 0:
      case 1:
        w.create(anyName(), anyParent());
        break;
      case 2:
        adoptBatch();
        break;
      case 3:
        if (o) o->setActive(!o->activeSelf());
        break;
      case 4:
        if (o && !o->destroyed()) o->setParent(anyParent(), below(2) == 0);
        break;
      case 5:
        if (o) o->destroy();
        break;
      case 6:
        w.endFrame();
        break;
      case 7:
        if (o && !o->destroyed()) o->keepAcrossScenes();
        break;
      case 8:
        if (below(4) == 0) changeScene();
        break;
    }
  }
};

TEST_P(RandomTrees, FindAnswersAsTheWalkAfterEveryChange) {
  for (int step = 0; step < 400; ++step) {
    change();
    for (const std::string& name : kNames) {
      ASSERT_EQ(w.find(name), walk(w, name)) << "name \"" << name << "\" after step " << step;
      ASSERT_EQ(w.find(name), walk(w, name)) << "asked again, \"" << name << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTrees, testing::Range(1u, 41u), testing_support::SeedName{});

}  // namespace
