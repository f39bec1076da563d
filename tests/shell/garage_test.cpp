// The garage: the carousel's pages (every slide ends on a page, the ends dimmed), and the
// parked trucks kept newest first, fifteen at most, a broken entry skipped.
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "shell/Sel.h"
#include "shell/base/ParkedTrucks.h"
#include "shell/base/PrefKeys.h"
#include "shell/base/SpriteButton.h"
#include "tests/support/StationFixture.h"

namespace {

// Covers the garage from two sides. The carousel tests load a small scene, call the page methods
// directly and compare the page counter, the list's height and the state of the two buttons,
// during a slide and after it. The parking tests store trucks in preferences held in memory and
// read them back, checking order, limit and damaged entries. The merge cases need no world: they
// pass three garage lists as JSON text to merged and compare the text that comes back.
class Carousel : public testing_support::StationFixture {
 protected:
  Carousel() {
    load(R"({"objects": [
      {"name": "Sel", "components": [{"type": "Sel"}]},
      {"name": "Objs", "position": [0, -1, 0]},
      {"name": "NextBtn", "components": [{"type": "Sprite"}, {"type": "SpriteButton"}]},
      {"name": "BackBtn", "components": [{"type": "Sprite"}, {"type": "SpriteButton"}]}]})");
    frame();
  }
  Sel& sel() { return *find("Sel")->get<Sel>(); }
  bool on(const char* b) { return find(b)->get<SpriteButton>()->enabled(); }
  // The list starts at -1 and each page lifts it by 5, so pages 0, 1 and 2 rest at -1, 4 and 9.
  float y() { return find("Objs")->position().y; }
};

TEST_F(Carousel, NextTwiceEndsOnTheLastPageWithNextDimmedAndBackLive) {
  EXPECT_FALSE(on("BackBtn"));
  EXPECT_FLOAT_EQ(alpha("BackBtn"), 0.4f);
  sel().NextBtn();
  seconds(0.6);
  sel().NextBtn();
  // Checked before any time passes: the button is switched off when the last slide begins, not
  // when it ends.
  EXPECT_FALSE(on("NextBtn"));
  EXPECT_FLOAT_EQ(alpha("NextBtn"), 0.4f);
  EXPECT_TRUE(logged("1"));
  seconds(0.6);
  EXPECT_EQ(sel().F1Counter, 2);
  EXPECT_EQ(sel().F2Counter, -2);
  EXPECT_NEAR(y(), 9, 1e-3f);
  EXPECT_FALSE(on("NextBtn"));
  EXPECT_TRUE(on("BackBtn"));
}

TEST_F(Carousel, BackDuringASlideEndsOnAPageNotFiveBelowWhereItWas) {
  sel().NextBtn();
  seconds(0.6);
  sel().NextBtn();  // on its way to page 2
  // Stops the slide partway between 4 and 9. Back has to aim at the height of page 1; taking 5
  // from the current height, say 6, would end at 1, between two pages.
  seconds(0.15);
  sel().BackBtn();
  seconds(0.6);
  EXPECT_EQ(sel().F1Counter, 1);
  EXPECT_NEAR(y(), 4, 1e-3f);  // page 1, exactly
  EXPECT_TRUE(on("NextBtn"));
  EXPECT_TRUE(on("BackBtn"));
  sel().BackBtn();
  seconds(0.6);
  EXPECT_NEAR(y(), -1, 1e-3f);
  EXPECT_FALSE(on("BackBtn"));
  // Calling the method directly goes past the switched-off button, so the counter's lower limit
  // has to hold in Sel itself.
  sel().BackBtn();  // nothing before the first page
  EXPECT_EQ(sel().F1Counter, 0);
}

class Parking : public testing_support::GameFixture {
 protected:
  Parking() { w.prefs.openInMemory(); }
};

TEST_F(Parking, NewestFirstAndTheSixteenthPushesTheOldestOut) {
  // The build times run from 1001 to 1016, so the sixteenth truck drops 1001 and leaves 1002 as
  // the oldest.
  for (int n = 1; n <= 16; ++n) parked_trucks::park({n % 5, 1, 2, 3, 4, 1000 + n});
  auto trucks = parked_trucks::all();
  ASSERT_EQ(trucks.size(), 15u);
  EXPECT_EQ(trucks.front().built, 1016);
  EXPECT_EQ(trucks.back().built, 1002);
}

TEST_F(Parking, ABrokenEntryIsSkippedWithALineAndTheOthersStay) {
  // The second entry has text for a number and the third is no object, so both are dropped. The
  // fourth lacks only its build time and is kept, becoming trucks[1]. The log counts entries from
  // 1.
  w.prefs.setString(PrefKeys::Garage,
                    R"([{"body": 1, "window": 2, "sticker": 3, "rim": 4, "tanker": 1, "built": 5},
                        {"body": "red"}, 7,
                        {"body": 2, "window": 0, "sticker": 1, "rim": 0, "tanker": 1}])");
  auto trucks = parked_trucks::all();
  ASSERT_EQ(trucks.size(), 2u);
  EXPECT_EQ(trucks[0].sticker, 3);
  EXPECT_EQ(trucks[1].bodycolor, 2);
  EXPECT_TRUE(logged("garage: truck 2 cannot be read; skipped"));
  w.prefs.setString(PrefKeys::Garage, "not a list");
  EXPECT_TRUE(parked_trucks::all().empty());
}

// Two copies of the game parked trucks in one data folder: the trucks this copy parked since
// it read the garage join the other's list, newest built first, fifteen at most.
struct GarageMerge {
  const char* name;
  // The list this copy read, its list now, the list the other copy stored, and the expected
  // result. A truck in ours but not in base is one this copy parked.
  std::vector<int> base, ours, theirs, want;  // each truck by when it was built
  bool theirsReadable = true;
};

// The trucks differ only in build time, so a case tests just which ones stay and in what order.
// Results are compared as text, so merged must write the same compact form as dump.
std::string garage(const std::vector<int>& built) {
  nlohmann::json list = nlohmann::json::array();
  for (int b : built)
    list.push_back(
        {{"body", 1}, {"window", 1}, {"sticker", 1}, {"rim", 1}, {"tanker", 1}, {"built", b}});
  return list.dump();
}

// Counts down with both ends included: range(15, 2) gives fourteen trucks.
std::vector<int> range(int newest, int oldest) {
  std::vector<int> v;
  for (int b = newest; b >= oldest; --b) v.push_back(b);
  return v;
}

std::vector<int> plus(std::vector<int> front, const std::vector<int>& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

class GarageMerges : public ::testing::TestWithParam<GarageMerge> {};

TEST_P(GarageMerges, KeepTheTrucksBothCopiesParked) {
  const GarageMerge& c = GetParam();
  const std::string theirs = c.theirsReadable ? garage(c.theirs) : "not a list";
  EXPECT_EQ(parked_trucks::merged(garage(c.base), garage(c.ours), theirs), garage(c.want));
}

// In TheNewestFifteenStay, 16 is new in ours and joins the other's 17 and 15 to 2. That makes
// sixteen, so 2 drops out, and 1, already gone from both lists, does not return. Two new trucks
// with the same build time both stay, as {5, 5} shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, GarageMerges,
    ::testing::Values(GarageMerge{"EachParkedOne", {1}, {3, 1}, {2, 1}, {3, 2, 1}},
                      GarageMerge{"TheOtherParkedLater", {1}, {2, 1}, {3, 1}, {3, 2, 1}},
                      GarageMerge{"BothParkedTheSameTruckAtOnce", {}, {5}, {5}, {5, 5}},
                      GarageMerge{
                          "ThisCopyParkedTwoTheOtherOne", {1}, {4, 2, 1}, {3, 1}, {4, 3, 2, 1}},
                      GarageMerge{"TheNewestFifteenStay", range(15, 1), plus({16}, range(15, 2)),
                                  plus({17}, range(15, 2)), plus({17, 16}, range(15, 3))},
                      GarageMerge{"AnUnreadableListKeepsOurs", {1}, {2, 1}, {}, {2, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
