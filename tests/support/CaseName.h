#pragma once
// Readable names for the cases of a parameterised suite, taken from a text field of the case
// ("turned a quarter" becomes turned_a_quarter), so that ctest lists what each case is about
// and the names stay the same from build to build.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

namespace testing_support {

// Letters and digits kept, every other run of characters one underscore.
std::string identifier(std::string_view words);

// INSTANTIATE_TEST_SUITE_P(Cases, Suite, ValuesIn(kCases), NameBy<&Case::what>{});
template <auto Field>
struct NameBy {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return identifier(info.param.*Field);
  }
};

// A suite of plain texts, each case named by its own text.
struct NameByText {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return identifier(info.param);
  }
};

// A suite of frame rates, named fps60: the parameter is frames per second (an integer) or the
// frame time in seconds (a float).
struct NameByRate {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    const long fps = std::is_floating_point_v<P> ? std::lround(1 / static_cast<double>(info.param))
                                                 : static_cast<long>(info.param);
    return "fps" + std::to_string(fps);
  }
};

// For suites over seeds: seed1, seed2, ...
struct SeedName {
  std::string operator()(const ::testing::TestParamInfo<unsigned>& info) const {
    return "seed" + std::to_string(info.param);
  }
};

}  // namespace testing_support
