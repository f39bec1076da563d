// The decoration autoplay finishes the station from whatever page and choices a finger left:
// the real scene, a few taps first, then the autoplay until the showcase loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/base/Autoplay.h"
#include "shell/base/GameManager.h"
#include "tests/support/GameFixture.h"

namespace {

struct LeftBehind {
  const char* what;
  std::vector<const char*> taps;  // buttons a finger pressed before the autoplay took over
};

class DecorAutoplayFrom : public testing_support::GameFixture,
                          public ::testing::WithParamInterface<LeftBehind> {};

TEST_P(DecorAutoplayFrom, AnyPageItFinishesTheStation) {
  GameManager::Instance().resetTruckChoices();
  ASSERT_TRUE(w.loadSceneNow("Decor"));
  seconds(6);  // the loading cover
  for (const char* name : GetParam().taps) {
    plat::Object* b = w.find(name);
    ASSERT_NE(b, nullptr) << name;
    tap(autoplay::touchPoint(*b));
    seconds(3);  // a tanker's rail, a button's press
  }
  startAutoplay(w);
  for (int i = 0; i < 60 * 60 && w.sceneName() == "Decor"; ++i) frame();
  EXPECT_EQ(w.sceneName(), "Final");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecorAutoplayFrom,
    ::testing::Values(LeftBehind{"WindowsPage", {}}, LeftBehind{"StickerPage", {"switch"}},
                      LeftBehind{"TankerPage", {"switch", "switch"}},
                      LeftBehind{"WindowsPageAgain", {"switch", "switch", "switch"}},
                      LeftBehind{"StickerChosenTankerPage", {"switch", "stickerBtn2", "switch"}},
                      LeftBehind{"TankerOnTheWayPageTurned",
                                 {"switch", "switch", "tankerBtn1", "switch"}},
                      LeftBehind{"AllChosenButWindows",
                                 {"switch", "stickerBtn1", "switch", "tankerBtn2", "rimBtn3"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
