// A DrawList kept from frame to frame reuses last frame's order when nothing it sorts by
// changed, and places the sprites as it gathers them; after every kind of change it must give
// what a fresh one gives, placements included.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/Images.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/view/Canvas.h"
#include "tests/platform/render_fixture.h"
#include "tests/support/CaseName.h"

namespace {

// A size mismatch returns from here before the loop can index past the shorter list; the caller
// still goes on to its next step.
void expectSame(const std::vector<plat::DrawLayer>& kept, const std::vector<plat::DrawLayer>& fresh,
                int step) {
  ASSERT_EQ(kept.size(), fresh.size()) << "step " << step;
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].canvas, fresh[i].canvas) << "step " << step << " layer " << i;
    EXPECT_EQ(kept[i].items, fresh[i].items) << "step " << step << " layer " << i;
    EXPECT_EQ(kept[i].view.scale, fresh[i].view.scale) << "step " << step << " layer " << i;
  }
}

class KeptDrawList : public testing::TestWithParam<unsigned> {};

TEST_P(KeptDrawList, GivesWhatAFreshOneGivesAfterEveryChange) {
  render_test::TempDir assets;
  assets.write("images/a.svg", render_test::solidSvg("#ff0000"));
  plat::World w;
  w.log.setEcho(false);
  w.assetDir = assets.path.string();
  // The engine's sequence is fixed by the standard and below takes a plain remainder, so a seed
  // draws the same numbers again. below(n) gives 0 to n - 1 and needs n above 0.
  std::mt19937 rng(GetParam());
  auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  plat::Object* ui = w.create("ui");
  ui->add<plat::Canvas>();
  plat::Object* group = w.create("group");
  std::vector<plat::Sprite*> sprites;
  // Orders and depths take only three values each, so ties are frequent and the way they are
  // broken is tested too.
  auto addSprite = [&] {
    int where = below(3);
    plat::Object* o = w.create("s", where == 0 ? ui : where == 1 ? group : nullptr);
    auto* s = o->add<plat::Sprite>();
    s->image = "a";
    s->order = below(3);
    o->localPosition = {static_cast<float>(below(5)), static_cast<float>(below(5)),
                        static_cast<float>(below(3))};
    sprites.push_back(s);
  };
  for (int i = 0; i < 12; ++i) addSprite();
  // Both lists place through the same textures, so that their placements can be compared.
  plat::Offscreen target(300, 200);
  plat::TextureCache textures(target.renderer().target());
  plat::View worldView = render_test::defaultWorldView();
  plat::DrawList::Placing placing{
      &worldView, 300, 200, {textures, w.service<plat::Images>(), nullptr}};
  // Lives through all the steps while fresh starts anew in each, so only this one can carry a
  // stale order or placement.
  plat::DrawList kept;
  for (int step = 0; step < 300; ++step) {
    plat::Sprite* s = sprites[below(static_cast<int>(sprites.size()))];
    plat::Object& o = s->object();
    switch (below(12)) {
      case 0:
        s->order = below(3);
        break;
      case 1:
        s->object().localPosition.z = static_cast<float>(below(3));
        break;
      case 2:
        s->setEnabled(!s->enabled());
        break;
      case 3:
        s->object().setActive(!s->object().activeSelf());
        break;
      case 4:
        addSprite();
        break;
      case 5:
        // At least two sprites stay, since with none left the next pick would take a remainder by
        // zero. The pointer leaves the vector in the same step, so no later step picks a destroyed
        // sprite.
        if (sprites.size() > 2) {
          s->object().destroy();
          w.endFrame();
          std::erase(sprites, s);
        }
        break;
      case 6:
        break;  // nothing changed: last frame's order holds
      case 7:
        // Moving in x leaves the sprite's order and depth as they were, yet its placement must be
        // renewed.
        o.localPosition.x = static_cast<float>(below(5));
        break;
      case 8:
        o.localRotation.z = static_cast<float>(below(4) * 30);
        break;
      case 9:
        // Changes the sprites under group through their parent alone, with none of their own
        // fields touched; the x scale becomes 0.5, 1 or 1.5.
        group->localScale = {static_cast<float>(below(3)) * 0.5f + 0.5f, 1, 1};
        group->localPosition.y = static_cast<float>(below(3));
        break;
      case 10:
        s->color.a = static_cast<float>(below(2));
        s->image = below(4) == 0 ? "" : "a";
        break;
      case 11:
        // Moves the object under group or to the top level, so one that began under ui leaves the
        // canvas's subtree.
        o.setParent(below(2) == 0 ? group : nullptr, below(2) == 0);
        break;
    }
    plat::DrawList fresh;
    // The world does not change between the two collects, so a difference points to what kept
    // carried over from earlier steps.
    expectSame(kept.collect(w, -10, &placing), fresh.collect(w, -10, &placing), step);
  }
}

// Range leaves out its end, which gives seeds 1 to 10 of 300 steps each.
INSTANTIATE_TEST_SUITE_P(Seeds, KeptDrawList, testing::Range(1u, 11u), testing_support::SeedName{});

}  // namespace
