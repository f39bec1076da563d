/*
 * Checks that an object created in a world is found again by its name.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"

TEST(World, CreatesObjects) {
  plat::World w;
  auto* o = w.create("a");
  EXPECT_EQ(w.find("a"), o);
}
