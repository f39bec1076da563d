// The monkey's verdicts on what a child sees of a station's parts: one small scene of two
// parts (part1 offered and waiting at home, part2 placed on its outline), changed by each row
// into one fault or another.
#include "shell/Verdicts.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "tests/support/GameFixture.h"

namespace {

// The objects belong to the world; this only points at them. A row may edit the objects, the part
// records or the recorded homes, which together are all that the judge is given.
struct Station {
  plat::Object *part1, *part1a, *part2, *part2a, *part3;
  std::vector<autoplay::Part> parts;
  verdicts::Homes homes;
};

// The change runs after the homes have been recorded, so an object it moves is away from home
// unless the row also rewrites its entry in homes.
struct VerdictCase {
  const char* name;
  std::function<void(Station&)> change;
  const char* fault;  // what the verdict says, "" for nothing wrong
};

class Verdicts : public testing_support::GameFixture,
                 public ::testing::WithParamInterface<VerdictCase> {
 protected:
  // Opacity goes into the colour's alpha. At 0 the object stays active and in place but cannot be
  // seen, which is how the placed part2 and the empty outline part1a start.
  plat::Object* sprite(const char* name, plat::Vec3 at, float opacity) {
    plat::Object* o = w.create(name);
    o->localPosition = at;
    o->add<plat::Sprite>()->color = {1, 1, 1, opacity};
    return o;
  }
  // Builds the faultless scene each row starts from. In the part records the two flags are
  // offered, then dragged: part1 has both, part2 is offered but no longer dragged, part3 has
  // neither.
  Station station() {
    Station s;
    s.part1 = sprite("part1", {-2, 0, 0}, 1);
    s.part1a = sprite("part1a", {2, 0, 0}, 0);
    s.part2 = sprite("part2", {3, 3, 0}, 0);
    s.part2a = sprite("part2a", {3, 3, 0}, 1);
    s.part3 = sprite("part3", {40, 40, 0}, 0);  // not offered yet: parked out of sight
    s.parts = {{s.part1, s.part1a, true, true},
               {s.part2, s.part2a, true, false},
               {s.part3, nullptr, false, false}};
    // Must come after the sprites are positioned: with no finger down, the place where part1
    // rests, (-2, 0), is taken as its home.
    verdicts::trackHomes(s.parts, false, s.homes);
    return s;
  }
};

// The whole message is compared, coordinates included, so a row fails if another fault is reported
// in place of the expected one.
TEST_P(Verdicts, NameThePartAChildWouldMiss) {
  Station s = station();
  GetParam().change(s);
  EXPECT_EQ(verdicts::judge(s.parts, s.homes), GetParam().fault);
}

// Leaves the recorded home behind: part1 moved to the origin still has its home at (-2, 0).
void moveTo(plat::Object* o, plat::Vec3 at) {
  o->localPosition = at;
}
// For an outline the amount matters: part1a at 1 counts as shown and is a fault while part1 is
// dragged, but at 0.5 it passes.
void fade(plat::Object* o, float opacity) {
  o->get<plat::Sprite>()->color.a = opacity;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Verdicts,
    ::testing::Values(
        VerdictCase{"AllAsAChildSeesIt", [](Station&) {}, ""},
        VerdictCase{"OfferedPartLostAtTheOrigin", [](Station& s) { moveTo(s.part1, {}); },
                    "part1 is not at its home: at (0.00, 0.00), home (-2.00, 0.00)"},
        VerdictCase{"OfferedPartJustOffHome",
                    [](Station& s) {
                      // Off by 0.09 on each axis, about 0.13 in a straight line, which still
                      // counts as being at home.
                      moveTo(s.part1, {-2.09f, 0.09f, 0});
                    },
                    ""},
        VerdictCase{"OfferedPartThatStaysWhereLetGo",
                    [](Station& s) {
                      moveTo(s.part1, {0, 0, 0});
                      // The same move to the origin is a fault in the row above where the part
                      // goes home; clearing this flag is what makes it acceptable.
                      s.parts[0].goesHome = false;
                    },
                    ""},
        VerdictCase{"OfferedPartFadedOut", [](Station& s) { fade(s.part1, 0.5f); },
                    "part1 is invisible"},
        VerdictCase{"OfferedPartSwitchedOff", [](Station& s) { s.part1->setActive(false); },
                    "part1 is invisible"},
        VerdictCase{"OfferedPartScaledToNothing",
                    [](Station& s) {
                      // The sprite is still active with alpha 1, so only a look at its scale can
                      // tell that nothing shows.
                      s.part1->localScale = {0, 0, 1};
                    },
                    "part1 is invisible"},
        VerdictCase{"OfferedPartMaskedOut",
                    [](Station& s) {
                      // The scene has no mask, so a sprite drawn only inside one is not drawn at
                      // all, although its alpha is 1.
                      s.part1->get<plat::Sprite>()->maskInteraction =
                          static_cast<int>(plat::MaskInteraction::VisibleInsideMask);
                    },
                    "part1 is invisible"},
        VerdictCase{"OfferedPartInsideItsMask",
                    [](Station& s) {
                      s.part1->get<plat::Sprite>()->maskInteraction =
                          static_cast<int>(plat::MaskInteraction::VisibleInsideMask);
                      // The mask sits on the part itself and so is centred on it, which makes the
                      // part visible again.
                      s.part1->add<plat::SpriteMask>()->size = {2, 2};
                    },
                    ""},
        VerdictCase{"OfferedPartOutsideTheView",
                    [](Station& s) {
                      moveTo(s.part1, {9, 0, 0});  // the view is 15 wide: x from -7.5 to 7.5
                      // The home moves along with the part; otherwise the part would also be away
                      // from home and the row would not test the view alone.
                      s.homes[s.part1] = {9, 0, 0};
                    },
                    "part1 is outside the camera's view at (9.00, 0.00)"},
        VerdictCase{"OfferedPartWithItsOutlineShown", [](Station& s) { fade(s.part1a, 1); },
                    "part1 still carries its drag on its shown outline"},
        VerdictCase{"OfferedPartWithItsOutlineAtHalf", [](Station& s) { fade(s.part1a, 0.5f); },
                    ""},
        VerdictCase{"PlacedPartStillCarriesItsDrag",
                    [](Station& s) {
                      fade(s.part2, 1);
                      s.parts[1].dragged = true;
                      // Part2 lies exactly on its outline and at its home, so the leftover drag is
                      // the only thing wrong. Without the drag the same picture passes, as a later
                      // row shows.
                      s.homes[s.part2] = {3, 3, 0};
                    },
                    "part2 still carries its drag on its shown outline"},
        VerdictCase{"OfferedPartNeitherPlacedNorHome", [](Station& s) { fade(s.part2a, 0); },
                    "part2 is neither on its outline nor at its home"},
        VerdictCase{"PlacedPartShowingOnItsOutline", [](Station& s) { fade(s.part2, 1); }, ""},
        VerdictCase{"PlacedPartShowingBesideItsOutline",
                    [](Station& s) {
                      fade(s.part2, 1);
                      // Three units left of its outline at (3, 3), and made visible first, because
                      // a hidden placed part is not expected to show anywhere.
                      moveTo(s.part2, {0, 3, 0});
                    },
                    "part2 shows beside its placed outline at (0.00, 3.00)"},
        VerdictCase{"PlacedOutlineOutsideTheView",
                    [](Station& s) {
                      moveTo(s.part2, {30, 3, 0});
                      // Part and outline move together so that they still agree; x = 30 is far
                      // beyond the view's right edge at 7.5.
                      moveTo(s.part2a, {30, 3, 0});
                    },
                    "part2a is outside the camera's view"},
        VerdictCase{"TwoPartsOnOneOutline",
                    [](Station& s) {
                      moveTo(s.part1, {3, 3, 0});
                      // Part1 now rests on part2's outline, and its home is moved there too so
                      // that the shared place is the fault, not a lost part.
                      s.homes[s.part1] = {3, 3, 0};
                    },
                    "part1 and part2 sit on one outline (part2a)"},
        VerdictCase{"PartNotOfferedYetMayBeAnywhere",
                    [](Station& s) {
                      moveTo(s.part3, {-90, 0, 0});
                    },
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

class VerdictHomes : public testing_support::GameFixture {};

// A part's home is where the game last put it while no finger could have moved it.
TEST_F(VerdictHomes, FollowTheGameButNotTheFinger) {
  plat::Object* part = w.create("part1");
  // Starts neither offered nor dragged, so the finger passed as down below cannot be what moves
  // it.
  std::vector<autoplay::Part> parts{{part, nullptr, false, false}};
  verdicts::Homes homes;
  part->localPosition = {1, 0, 0};  // the station brings it in, a finger down or not
  verdicts::trackHomes(parts, true, homes);
  EXPECT_EQ(homes[part], (plat::Vec3{1, 0, 0}));
  // From here the part can follow the finger, so its move to the origin must not replace the home
  // at (1, 0, 0).
  parts[0].dragged = parts[0].offered = true;  // offered under a finger that is already down
  part->localPosition = {0, 0, 0};             // which drags it away
  verdicts::trackHomes(parts, true, homes);
  EXPECT_EQ(homes[part], (plat::Vec3{1, 0, 0}));
  // The part is still marked as dragged; the lifted finger alone lets the home follow it to the
  // origin.
  verdicts::trackHomes(parts, false, homes);  // no finger: where it rests is home
  EXPECT_EQ(homes[part], (plat::Vec3{0, 0, 0}));
}

}  // namespace
