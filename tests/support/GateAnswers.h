#pragma once
// Answers to the grown-ups' gate, as a grown-up or a child would give them.
#include <vector>

#include "shell/base/GrownUpsGate.h"

namespace testing_support {

// The grown-up's answer: the numbers asked, in order.
inline void answerGate(GrownUpsGate& gate) {
  std::vector<int> asked = gate.asked();
  for (int n : asked) gate.Answer(n);
}

// A key that is not the number asked next.
inline int wrongKey(const GrownUpsGate& gate) {
  return gate.asked()[gate.touched()] % 9 + 1;
}

}  // namespace testing_support
