// The pool behind objects, components and tweens: things of a size made one after another lie
// side by side, blocks given back are taken again, and no two blocks in use overlap.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/Pool.h"

namespace {

using plat::Pool;

std::uintptr_t at(const void* p) {
  return reinterpret_cast<std::uintptr_t>(p);
}

TEST(Pool, BlocksOfASizeLieSideBySideAndLargeOnesOnACacheLine) {
  if (!Pool::pooling()) GTEST_SKIP() << "blocks come from the ordinary heap here";
  struct Case {
    std::size_t size, stride;
  };
  for (Case c : {Case{1, 16}, {16, 16}, {17, 32}, {64, 64}, {65, 128}, {184, 192}, {1024, 1024}}) {
    SCOPED_TRACE(c.size);
    Pool pool;
    void* a = pool.allocate(c.size);
    void* b = pool.allocate(c.size);
    EXPECT_EQ(at(b) - at(a), c.stride);
    if (c.size > 64) {
      EXPECT_EQ(at(a) % 64, 0u);
    }
    pool.release(b, c.size);
    pool.release(a, c.size);
  }
}

TEST(Pool, ABlockGivenBackIsTakenAgainByTheNextOfItsSize) {
  if (!Pool::pooling()) GTEST_SKIP() << "blocks come from the ordinary heap here";
  Pool pool;
  void* a = pool.allocate(100);
  void* other = pool.allocate(40);
  pool.release(a, 100);
  EXPECT_NE(pool.allocate(40), a);   // another size class
  EXPECT_EQ(pool.allocate(120), a);  // the same class (65 to 128 bytes)
  pool.release(other, 40);
}

// Many blocks of mixed sizes, past several chunks and above the largest class: each keeps
// what was written into it while all are in use.
TEST(Pool, BlocksInUseNeverOverlap) {
  Pool pool;
  struct Block {
    unsigned char* p;
    std::size_t size;
    unsigned char mark;
  };
  std::vector<Block> blocks;
  for (int i = 0; i < 20000; ++i) {
    std::size_t size = 1 + (i * 37) % (Pool::kLargest + 200);
    auto* p = static_cast<unsigned char*>(pool.allocate(size));
    auto mark = static_cast<unsigned char>(i);
    std::memset(p, mark, size);
    blocks.push_back({p, size, mark});
    if (i % 3 == 0) {  // give some back on the way, so that later ones reuse them
      Block gone = blocks[blocks.size() / 2];
      blocks.erase(blocks.begin() + static_cast<long>(blocks.size() / 2));
      pool.release(gone.p, gone.size);
    }
  }
  bool intact = true;
  for (const Block& b : blocks) {
    for (std::size_t k = 0; k < b.size; ++k) intact = intact && b.p[k] == b.mark;
  }
  EXPECT_TRUE(intact);
  for (const Block& b : blocks) pool.release(b.p, b.size);
}

}  // namespace
