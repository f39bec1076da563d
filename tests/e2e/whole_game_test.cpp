// The whole game, title to title, played by the autoplay through its input only: every
// station, the showcase, then a new truck or home, lap after lap. Each time the title menu
// comes back it must hold what it held the first time: the same objects, no tween left over
// from the stations, the same run-long services, and a truck with no choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Tweens.h"
#include "platform/core/World.h"
#include "platform/host/Loop.h"
#include "platform/render/Sprite.h"
#include "platform/system/System.h"
#include "platform/view/Screen.h"
#include "shell/Game.h"
#include "shell/base/Autoplay.h"
#include "shell/base/GameManager.h"

namespace {

struct Title {
  size_t objects = 0, persistent = 0;
  int tweens = 0;
  int choices = 0;  // the five truck choices added up
};

Title lookAtTheTitle(plat::World& w) {
  Title t;
  for (auto& o : w.objects()) {
    ++t.objects;
    if (o->persistent()) ++t.persistent;
  }
  t.tweens = w.service<plat::Tweens>().count();
  const GameManager& gm = GameManager::Instance();
  t.choices =
      gm.truck_bodycolor + gm.truck_window + gm.truck_sticker + gm.truck_rim + gm.truck_tanker;
  return t;
}

TEST(WholeGame, AutoplayGoesRoundLapAfterLapAndTheTitleComesBackAsItWas) {
  plat::World w;
  w.log.setEcho(plat::LogEcho::None);
  w.assetDir = TRUKKO_SOURCE_DIR "/assets";
  w.random.seed(7);
  w.prefs.openInMemory();
  w.service<plat::Screen>().width = 960;
  w.service<plat::Screen>().height = 640;
  w.service<plat::System>().offline = true;
  w.service<plat::System>().launchBrowser = false;
  startGame(w, "Main");
  ASSERT_TRUE(w.loadSceneNow("Main"));
  startAutoplay(w);

  std::vector<Title> titles;
  std::vector<std::string> finals;  // the showcase's truck, lap by lap
  std::string scene = w.sceneName();
  const float dt = 1.0f / 60;
  for (long frame = 0; frame < 60L * 60 * 40 && titles.size() < 3; ++frame) {
    plat::runFrame(w, dt, dt);
    if (w.sceneName() == scene) continue;
    scene = w.sceneName();
    if (scene == "Main") {
      for (int settle = 0; settle < 120; ++settle) plat::runFrame(w, dt, dt);
      titles.push_back(lookAtTheTitle(w));
    }
    if (scene == "Final") {
      plat::runFrame(w, dt, dt);  // the showcase has dressed its truck
      const plat::Object* body = w.find("colortruck");
      const auto* sprite = body ? body->get<plat::Sprite>() : nullptr;
      finals.push_back(sprite ? sprite->image : "");
    }
  }
  ASSERT_EQ(titles.size(), 3u) << "laps finished: " << finals.size();
  EXPECT_EQ(finals.size(), 6u);  // every other showcase goes home, the others build anew
  for (const std::string& body : finals) EXPECT_EQ(body.rfind("6 Paint/truck", 0), 0u) << body;
  for (size_t i = 1; i < titles.size(); ++i) {
    EXPECT_EQ(titles[i].objects, titles[0].objects) << "title visit " << i;
    EXPECT_EQ(titles[i].persistent, titles[0].persistent) << "title visit " << i;
    EXPECT_LE(titles[i].tweens, titles[0].tweens) << "title visit " << i;
    EXPECT_EQ(titles[i].choices, 0) << "title visit " << i;
  }
}

}  // namespace
