/*
 * Checks the easing curves as plain functions and the parsing of their names, with no world or
 * frames involved. A table of known points fixes the shape of the standard curves. Loops over the
 * whole enum then check what must hold for each ease: exact ends, clamping outside 0 to 1, and a
 * name that reads back to the same value.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim/Ease.h"

using plat::Ease;

namespace {

// Counts on Spring being the last enumerator and on the values running from 0 without gaps. An
// ease added after Spring would be left out of the loops below.
constexpr int kEaseCount = static_cast<int>(Ease::Spring) + 1;

// One sample of a curve: the ease, the input time and the value it must give there.
struct Point {
  Ease ease;
  float t;
  float expected;
};

// Closed forms of the standard curves at a few points (0.5 unless stated).
const Point kPoints[] = {
    {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 0.96875f},  {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},     {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InSine, 0.5f, 0.2928932f},     {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::OutElastic, 0.1f, 1.25f},      {Ease::InOutElastic, 0.5f, 0.5f},
    {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 0.3025f},     {Ease::InOutBounce, 0.25f, 0.1171875f},
};

// For example OutBounce at 0.2 is still in its first arc, 7.5625 * 0.2 * 0.2 = 0.3025. InOutQuad
// at 0.25 is 2 * 0.25 * 0.25 = 0.125.
TEST(Ease, MatchesReferenceValues) {
  for (const Point& p : kPoints)
    EXPECT_NEAR(plat::applyEase(p.ease, p.t), p.expected, 2e-5f)
        << plat::easeName(p.ease) << " at " << p.t;
}

// The comparison is exact on purpose. The plain InExpo formula gives 2^-10, about 0.001, at 0, so
// without special care at the ends a tween would not start or finish on its given values.
TEST(Ease, EveryEaseIsExactAtBothEndsAndClampsOutside) {
  for (int i = 0; i < kEaseCount; ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_EQ(plat::applyEase(e, 0), 0.0f) << plat::easeName(e);
    EXPECT_EQ(plat::applyEase(e, 1), 1.0f) << plat::easeName(e);
    EXPECT_EQ(plat::applyEase(e, -0.5f), 0.0f) << plat::easeName(e);
    EXPECT_EQ(plat::applyEase(e, 7), 1.0f) << plat::easeName(e);
  }
}

TEST(Ease, SpringOvershootsAndSettles) {
  float peak = 0;
  // Samples the curve in steps of 0.01 to find its highest point, since the time of the overshoot
  // is not fixed here.
  for (float t = 0; t < 1; t += 0.01f) peak = std::max(peak, plat::applyEase(Ease::Spring, t));
  EXPECT_GT(peak, 1.05f);
  EXPECT_NEAR(plat::applyEase(Ease::Spring, 0.98f), 1.0f, 1e-3f);
}

// Case, an "ease" prefix and separators (hyphen, underscore, space) do not count.
TEST(Ease, NamesInTheirUsualSpellings) {
  struct Case {
    const char* name;
    Ease ease;
  };
  const Case cases[] = {
      {"linear", Ease::Linear},
      {"inQuad", Ease::InQuad},
      {"easeInQuad", Ease::InQuad},
      {"easeinquad", Ease::InQuad},
      {"in-out-elastic", Ease::InOutElastic},
      {"easeOutElastic", Ease::OutElastic},
      {"EaseInOutSine", Ease::InOutSine},
      {"ease_out_back", Ease::OutBack},
      {"out sine", Ease::OutSine},
      {"spring", Ease::Spring},
      {"easeOutExpo", Ease::OutExpo},
      {"OUTBOUNCE", Ease::OutBounce},
  };
  for (const Case& c : cases) {
    auto e = plat::easeFromName(c.name);
    // An assertion that stops the test, because the next line reads the optional.
    ASSERT_TRUE(e.has_value()) << c.name;
    EXPECT_EQ(*e, c.ease) << c.name;
  }
  // Empty text, a prefix alone, a curve without its direction, a trailing extra letter and an
  // unknown word all give no ease rather than a near match.
  for (const char* bad : {"", "ease", "quad", "inQuadd", "punchy"})
    EXPECT_FALSE(plat::easeFromName(bad).has_value()) << bad;
}

// The round trip also means that no two eases may share a name.
TEST(Ease, CanonicalNamesReadBack) {
  for (int i = 0; i < kEaseCount; ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_EQ(plat::easeFromName(plat::easeName(e)), e) << plat::easeName(e);
  }
}

}  // namespace
