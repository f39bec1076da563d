#pragma once
#include <cstddef>

namespace plat {

// Memory for the many small things a frame walks (objects, components, tweens). Each kind has
// a pool of its own, and in it blocks of one size class are carved side by side from large
// chunks and reused through a free list, so things of a kind made one after another lie one
// after another and a frame that visits them in creation order streams through memory instead
// of jumping about the heap. Chunks are never given back to the system; a block given back is
// taken again first by the next thing of its size. Sizes above kLargest go to the ordinary
// heap. Single-threaded, like the frame. Under AddressSanitizer every block comes from the
// ordinary heap, so use after free is still caught.
class Pool {
 public:
  static constexpr std::size_t kLargest = 1024;

  // False under AddressSanitizer.
  static bool pooling();

  void* allocate(std::size_t size);
  // `size` is the size given to allocate().
  void release(void* block, std::size_t size) noexcept;

 private:
  // Size classes: 16, 32, 48 and 64 bytes, then multiples of a cache line (chunks start on
  // one, so blocks of a line or more do too and what a block keeps first shares one line).
  static constexpr std::size_t kLine = 64;
  static constexpr std::size_t kSmallClasses = kLine / 16;
  static constexpr std::size_t kClasses = kSmallClasses + kLargest / kLine - 1;
  struct FreeBlock {
    FreeBlock* next;
  };
  // One size class: a free list, and the unused rest of the newest chunk.
  struct SizeClass {
    FreeBlock* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    std::size_t chunk = 0;  // bytes of the newest chunk
  };
  static std::size_t classOf(std::size_t size);
  static std::size_t blockSize(std::size_t sizeClass);
  SizeClass classes_[kClasses];
};

}  // namespace plat

// Gives a class (and the classes derived from it) operator new and delete from a pool of its
// own. The sized delete gets the size of the most derived type through a virtual destructor.
// The pool lives as long as the program (it is never destroyed), so blocks may be given back
// after main returns.
#define PLAT_POOLED                                                 \
 public:                                                            \
  static void* operator new(std::size_t size) {                     \
    return pool_().allocate(size);                                  \
  }                                                                 \
  static void operator delete(void* p, std::size_t size) noexcept { \
    pool_().release(p, size);                                       \
  }                                                                 \
  /* Placement new still builds in storage the caller owns. */      \
  static void* operator new(std::size_t, void* where) noexcept {    \
    return where;                                                   \
  }                                                                 \
  static void operator delete(void*, void*) noexcept {}             \
                                                                    \
 private:                                                           \
  static ::plat::Pool& pool_() {                                    \
    static auto* pool = new ::plat::Pool();                         \
    return *pool;                                                   \
  }                                                                 \
                                                                    \
 public:
