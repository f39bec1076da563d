// The advertising calls at the seams of the scene flow, in one table: each scene is started on
// its own and, a moment after its loading screen would end, the calls it made to the
// advertising service must be exactly these, in this order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/RunGame.h"

namespace {

struct Seam {
  const char* scene;
  std::vector<std::string> calls;  // in the first 6 s
};

void PrintTo(const Seam& s, std::ostream* os) {
  *os << s.scene;
}

class AdSeams : public ::testing::TestWithParam<Seam> {};

TEST_P(AdSeams, EachSceneCallsTheAdvertisingServiceAtItsSeams) {
  const Seam& s = GetParam();
  auto run = testing_support::runGame(
      "wait_and_dump.script", testing_support::freshDataDir(std::string("seams_") + s.scene),
      std::string("--offline --scene ") + s.scene);
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  const std::string last = run.output.substr(run.output.rfind("{\"camera\""));
  auto dump = nlohmann::json::parse(last.substr(0, last.find('\n')));
  EXPECT_EQ(dump["state"]["MobAdsNetwork.calls"], nlohmann::json(s.calls)) << s.scene;
}

INSTANTIATE_TEST_SUITE_P(
    Flow, AdSeams,
    ::testing::Values(
        // Start: a banner before and after the loading screen starts; its end: the
        // interstitial, the next one loaded, the banner hidden.
        Seam{"TruckSide",
             {"showBanner", "showBanner", "ShowInterstitial", "LoadInterstitial", "HideBanner"}},
        Seam{"Engine", {"HideBanner"}},
        // The start step hides the banner; the loading screen's end shows the interstitial.
        Seam{"TruckInterior", {"HideBanner", "ShowInterstitial", "LoadInterstitial"}},
        Seam{"Paint", {"showBanner"}},
        // The start step shows the banner; the loading screen's end shows and hides it.
        Seam{"Decor", {"showBanner", "showBanner", "HideBanner"}},
        Seam{"Final", {"showBanner"}}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
