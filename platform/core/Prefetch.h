#pragma once

namespace plat {

// Asks the processor to bring the cache line at `p` in for reading, without waiting for it.
// For loops over many things whose next one is known ahead; `p` may be null or stale (nothing
// is read).
inline void prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

}  // namespace plat
