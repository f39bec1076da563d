// The draw list keeps each sprite's placement and texture from frame to frame and takes them
// again where nothing they were worked out from changed. Every field a sprite draws with is
// public and written anywhere, transforms and views move, materials slide, and the texture
// cache lets rasters go: after random writes to all of them, over frames that let unused
// rasters go, a kept list must give exactly what a fresh one gives, and never a texture the
// cache let go.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/Images.h"
#include "platform/render/Materials.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/view/Canvas.h"
#include "tests/platform/render_fixture.h"
#include "tests/support/CaseName.h"

namespace {

void expectSame(const std::vector<plat::DrawLayer>& kept, const std::vector<plat::DrawLayer>& fresh,
                int step) {
  ASSERT_EQ(kept.size(), fresh.size()) << "step " << step;
  for (size_t i = 0; i < kept.size(); ++i) {
    ASSERT_EQ(kept[i].items.size(), fresh[i].items.size()) << "step " << step << " layer " << i;
    for (size_t j = 0; j < kept[i].items.size(); ++j)
      EXPECT_EQ(kept[i].items[j], fresh[i].items[j])
          << "step " << step << " layer " << i << " item " << j;
  }
}

class KeptPlacements : public testing::TestWithParam<unsigned> {};

TEST_P(KeptPlacements, GiveWhatFreshOnesGiveAfterRandomWrites) {
  render_test::TempDir assets;
  assets.write("images/a.svg", render_test::solidSvg("#ff0000", 10, 10));
  assets.write("images/b.svg", render_test::solidSvg("#00ff00", 30, 10));
  plat::Picture png;
  png.width = png.height = 4;
  png.rgba.assign(4 * 4 * 4, 200);
  ASSERT_TRUE(plat::savePng(png, (assets.path / "images/p.png").string()));
  plat::World w;
  w.log.setEcho(false);
  w.assetDir = assets.path.string();
  std::mt19937 rng(GetParam());
  auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto pick = [&](std::initializer_list<float> values) {
    return *(values.begin() + below(static_cast<int>(values.size())));
  };
  plat::Object* ui = w.create("ui");
  ui->add<plat::Canvas>();
  plat::Object* group = w.create("group");
  std::vector<plat::Sprite*> sprites;
  for (int i = 0; i < 16; ++i) {
    int where = below(3);
    plat::Object* o = w.create("s", where == 0 ? ui : where == 1 ? group : nullptr);
    auto* s = o->add<plat::Sprite>();
    s->image = "a";
    o->localPosition = {static_cast<float>(below(5)), static_cast<float>(below(5)), 0};
    sprites.push_back(s);
  }
  plat::Materials& materials = w.service<plat::Materials>();
  plat::Offscreen target(300, 200);
  plat::TextureCache textures(target.renderer().target());
  plat::View view = render_test::defaultWorldView();
  plat::DrawList::Placing placing{
      &view, 300, 200, {textures, w.service<plat::Images>(), &materials}};
  plat::DrawList kept;
  // A write to one thing a sprite is drawn by.
  auto write = [&] {
    plat::Sprite& s = *sprites[below(static_cast<int>(sprites.size()))];
    plat::Object& o = s.object();
    switch (below(17)) {
      case 0: {
        const char* images[] = {"a", "b", "p", "", "missing"};
        s.image = images[below(5)];
        break;
      }
      case 1:
        s.color = {pick({0, 0.5f, 1}), pick({0, 1}), pick({0.25f, 1}), pick({0, 0.5f, 1})};
        break;
      case 2:
        s.size = {pick({1, 2, -1, 0.0001f, 7.5f}), pick({1, 3, -2, 0})};
        break;
      case 3:
        s.pivot = {pick({0.5f, 0, 1, 0.25f}), pick({0.5f, 0, 1})};
        break;
      case 4:
        s.flipX = !s.flipX;
        break;
      case 5:
        s.flipY = !s.flipY;
        break;
      case 6:
        s.maskInteraction = below(3);
        break;
      case 7:
        s.material = below(3) == 0 ? "" : below(2) ? "m1" : "m2";
        break;
      case 8:
        materials.setOffset(below(2) ? "m1" : "m2", {pick({0, 0.25f, 0.5f}), pick({0, 0.5f})});
        break;
      case 9:
        o.localPosition.x += pick({1, -1, 0.5f});
        break;
      case 10:
        o.localRotation = {pick({0, 0, 60}), pick({0, 0, 45}), pick({0, 30, 90, -0.0f})};
        break;
      case 11:
        o.localScale = {pick({1, 2, -1, 0.5f}), pick({1, -1, 1.25f}), 1};
        break;
      case 12:
        group->localScale = {pick({1, 1.5f, 3}), 1, 1};
        group->localPosition.y = pick({0, 1, 2});
        break;
      case 13:
        view.cx = pick({150, 140});
        view.scale = pick({20, 25, 10});
        break;
      case 14:
        s.setEnabled(!s.enabled());
        break;
      case 15:
        o.setActive(!o.activeSelf());
        break;
      case 16:
        s.order = below(3);
        break;
    }
  };
  int step = 0;
  bool placed = true;  // false: the lists gather without placing (nothing is drawn)
  auto frame = [&] {
    plat::DrawList::Placing* how = placed ? &placing : nullptr;
    const std::vector<plat::DrawLayer>& layers = kept.collect(w, -10, how);
    // Asked before a fresh list makes any texture, which might take a let-go one's memory.
    for (const plat::DrawLayer& layer : layers)
      for (const plat::DrawItem& item : layer.items)
        EXPECT_TRUE(!item.placed.texture || textures.holds(item.placed.texture)) << "step " << step;
    plat::DrawList fresh;
    expectSame(layers, fresh.collect(w, -10, how), step++);
    textures.endFrame();
  };
  for (int round = 0; round < 12; ++round) {
    for (int i = 0; i < 20; ++i) {
      for (int writes = below(3); writes-- > 0;) write();
      frame();
    }
    // Some sprites go out of sight, or the world is not drawn, or nothing is, for longer than
    // the cache keeps what nothing draws; their rasters are let go (and others made, which may
    // take their memory) before they come back as they were.
    std::vector<plat::Sprite*> hidden;
    for (plat::Sprite* s : sprites)
      if (s->enabled() && below(3) == 0) hidden.push_back(s), s->setEnabled(false);
    switch (below(3)) {
      case 0:
        placing.worldView = nullptr;
        break;
      case 1:
        placed = false;
        break;
    }
    for (int i = 0; i < 125; ++i) frame();
    textures.get(w.service<plat::Images>(), "b", 300, 100);
    textures.get(w.service<plat::Images>(), "a", 64, 64);
    for (plat::Sprite* s : hidden) s->setEnabled(true);
    placing.worldView = &view;
    placed = true;
    frame();
  }
}

// A raster nothing drew at for 120 frames is let go at the next frame's end, whatever else is
// drawn when, and a ticket is good until the cache lets some raster go.
TEST(TextureCacheTickets, RastersGoAfterTheirLastUseAndTicketsWithThem) {
  render_test::TempDir assets;
  assets.write("images/a.svg", render_test::solidSvg("#ff0000", 10, 10));
  plat::World w;
  w.log.setEcho(false);
  w.assetDir = assets.path.string();
  plat::Images& images = w.service<plat::Images>();
  plat::Offscreen target(100, 100);
  plat::TextureCache textures(target.renderer().target());
  constexpr long kKept = 120;
  struct Use {
    float side;
    long lastFrame;  // drawn at every frame up to this one
  };
  const Use uses[] = {{10, 0}, {20, 5}, {40, 130}, {80, 131}, {160, 300}};
  std::vector<SDL_Texture*> made;
  std::vector<plat::TextureCache::Ticket> tickets(std::size(uses));
  for (size_t i = 0; i < std::size(uses); ++i)
    made.push_back(textures.get(images, "a", uses[i].side, uses[i].side, &tickets[i]));
  for (long frame = 0; frame < 300; ++frame) {
    for (size_t i = 0; i < std::size(uses); ++i) {
      if (frame > 0 && frame <= uses[i].lastFrame) {
        EXPECT_EQ(textures.get(images, "a", uses[i].side, uses[i].side), made[i]) << frame;
      }
    }
    textures.endFrame();
    for (size_t i = 0; i < std::size(uses); ++i)
      EXPECT_EQ(textures.holds(made[i]), frame - uses[i].lastFrame < kKept)
          << "raster " << i << " after frame " << frame;
  }
  EXPECT_EQ(textures.again(tickets[4]), nullptr);  // others were let go since it was given
  plat::TextureCache::Ticket ticket;
  SDL_Texture* t = textures.get(images, "a", 160, 160, &ticket);
  EXPECT_EQ(t, made[4]);
  EXPECT_EQ(textures.again(ticket), t);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeptPlacements, testing::Range(1u, 13u),
                         testing_support::SeedName{});

}  // namespace
