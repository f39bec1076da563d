#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace plat {

// Whether two runs of `Floats` floats hold the same bits (without a call or a branch per
// float). Unlike ==, -0 and 0 differ and a NaN equals itself: what matters when a result
// worked out from the one is kept for the other.
template <size_t Floats>
bool sameBits(const void* a, const void* b) {
  std::uint32_t differ = 0;
  for (size_t i = 0; i < Floats * 4; i += 4) {
    std::uint32_t x, y;
    std::memcpy(&x, static_cast<const char*>(a) + i, 4);
    std::memcpy(&y, static_cast<const char*>(b) + i, 4);
    differ |= x ^ y;
  }
  return differ == 0;
}

}  // namespace plat
