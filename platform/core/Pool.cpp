/*
 * Rounds a request up to a size class, then hands out that class's last released block or, failing
 * that, the next piece of its newest chunk. Blocks carry no header, so release() works the class
 * out again from the size passed to it.
 */
#include "platform/core/Pool.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PLAT_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAT_POOL_OFF 1
#endif
#endif

namespace plat {

namespace {
// A size class's first chunk is small, each next one twice the last, up to kLargestChunk: a
// scene of a few things takes little, one of 100,000 few chunks.
constexpr std::size_t kFirstChunk = 16 * 1024;
constexpr std::size_t kLargestChunk = 4 * 1024 * 1024;
}  // namespace

bool Pool::pooling() {
#ifdef PLAT_POOL_OFF
  return false;
#else
  return true;
#endif
}

// For example, 17 to 32 bytes give class 1, 65 to 128 give 4 + 1 - 1 = 4, and 1024 gives 18, the
// last class.
std::size_t Pool::classOf(std::size_t size) {
  if (size <= kLine) return size == 0 ? 0 : (size - 1) / 16;
  return kSmallClasses + (size - 1) / kLine - 1;
}

std::size_t Pool::blockSize(std::size_t sizeClass) {
  return sizeClass < kSmallClasses ? (sizeClass + 1) * 16 : (sizeClass - kSmallClasses + 2) * kLine;
}

void* Pool::allocate(std::size_t size) {
#ifdef PLAT_POOL_OFF
  return ::operator new(size);
#else
  if (size > kLargest) return ::operator new(size);
  const std::size_t sizeClass = classOf(size);
  SizeClass& c = classes_[sizeClass];
  if (FreeBlock* b = c.free) {
    c.free = b->next;
    return b;
  }
  const std::size_t block = blockSize(sizeClass);
  if (c.next == c.end) {
    c.chunk = c.chunk ? std::min(c.chunk * 2, kLargestChunk) : kFirstChunk;
    c.next = static_cast<char*>(::operator new (c.chunk, std::align_val_t{kLine}));
    // Rounded down to whole blocks so that next meets end exactly: 16384 bytes hold 341 blocks of
    // 48, leaving 16 unused.
    c.end = c.next + c.chunk / block * block;
  }
  void* p = c.next;
  c.next += block;
  return p;
#endif
}

void Pool::release(void* p, std::size_t size) noexcept {
  if (!p) return;
#ifdef PLAT_POOL_OFF
  ::operator delete(p, size);
#else
  if (size > kLargest) return ::operator delete(p, size);
  SizeClass& c = classes_[classOf(size)];
  auto* b = static_cast<FreeBlock*>(p);
  // The link overwrites the start of the released block.
  b->next = c.free;
  c.free = b;
#endif
}

}  // namespace plat
