#pragma once
// Readable names for the cases of a parameterised suite, taken from a text field of the case
// ("turned a quarter" becomes turned_a_quarter), so that ctest lists what each case is about
// and the names stay the same from build to build.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

}  // namespace testing_support
