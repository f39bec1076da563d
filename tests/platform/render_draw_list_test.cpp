// A DrawList kept from frame to frame reuses last frame's order when nothing it sorts by
// changed; after every kind of change it must give what a fresh one gives.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/view/Canvas.h"
#include "tests/support/CaseName.h"

namespace {

void expectSame(const std::vector<plat::DrawLayer>& kept, const std::vector<plat::DrawLayer>& fresh,
                int step) {
  ASSERT_EQ(kept.size(), fresh.size()) << "step " << step;
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].canvas, fresh[i].canvas) << "step " << step << " layer " << i;
    EXPECT_EQ(kept[i].items, fresh[i].items) << "step " << step << " layer " << i;
  }
}

class KeptDrawList : public testing::TestWithParam<unsigned> {};

TEST_P(KeptDrawList, GivesWhatAFreshOneGivesAfterEveryChange) {
  plat::World w;
  w.log.setEcho(false);
  std::mt19937 rng(GetParam());
  auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  plat::Object* ui = w.create("ui");
  ui->add<plat::Canvas>();
  std::vector<plat::Sprite*> sprites;
  auto addSprite = [&] {
    plat::Object* o = w.create("s", below(3) == 0 ? ui : nullptr);
    auto* s = o->add<plat::Sprite>();
    s->order = below(3);
    o->localPosition.z = static_cast<float>(below(3));
    sprites.push_back(s);
  };
  for (int i = 0; i < 12; ++i) addSprite();
  plat::DrawList kept;
  for (int step = 0; step < 300; ++step) {
    plat::Sprite* s = sprites[below(static_cast<int>(sprites.size()))];
    switch (below(7)) {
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
        if (sprites.size() > 2) {
          s->object().destroy();
          w.endFrame();
          std::erase(sprites, s);
        }
        break;
      case 6:
        break;  // nothing changed: last frame's order holds
    }
    plat::DrawList fresh;
    expectSame(kept.collect(w, -10), fresh.collect(w, -10), step);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeptDrawList, testing::Range(1u, 11u), testing_support::SeedName{});

}  // namespace
