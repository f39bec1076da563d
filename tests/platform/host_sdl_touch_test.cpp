// SDL's touches in the real host: every finger is a touch, the input model makes one of them
// the pointer (a finger that holds something keeps it, a resting one gives it to a new
// finger), and the mouse SDL makes up from a touch is not counted again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/World.h"
#include "platform/host/Options.h"
#include "platform/host/SdlHost.h"
#include "platform/input/Input.h"

namespace {

void pushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

void pushTouchMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

TEST(SdlHostTouch, TheFingerThatHoldsSomethingKeepsThePointerARestingOneGivesItUp) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  plat::World world;
  plat::SdlHost host;
  plat::Options options;
  options.width = 300;
  options.height = 200;
  ASSERT_EQ(host.open(world, options), "");
  plat::Input& input = world.service<plat::Input>();
  bool holds = false;  // what the loop would say of the pointer's finger
  auto frame = [&] {
    host.pollEvents(world);
    input.beginFrame(holds);
  };

  pushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  pushTouchMouse(SDL_MOUSEBUTTONDOWN, 150, 100);
  frame();
  EXPECT_TRUE(input.pointerWentDown());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 150);
  EXPECT_FLOAT_EQ(input.pointerPosition().y, 100);
  EXPECT_EQ(input.touches().size(), 1u);

  // While the first finger holds something, a second finger is a touch, not the pointer; its
  // lifting leaves the pointer held.
  holds = true;
  pushFinger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
  pushFinger(SDL_FINGERMOTION, 7, 0.6f, 0.5f);
  frame();
  EXPECT_FALSE(input.pointerWentDown());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 180);
  EXPECT_EQ(input.touches().size(), 2u);
  pushFinger(SDL_FINGERUP, 8, 0.1f, 0.1f);
  frame();
  EXPECT_TRUE(input.pointerHeld());

  // Resting, holding nothing, the first finger gives the pointer to a new one: up and down
  // again in one frame, where the new finger is; the resting finger's moves count no more.
  holds = false;
  pushFinger(SDL_FINGERDOWN, 9, 0.2f, 0.5f);
  frame();
  EXPECT_TRUE(input.pointerWentUp());
  EXPECT_TRUE(input.pointerWentDown());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 60);
  pushFinger(SDL_FINGERMOTION, 7, 0.9f, 0.5f);
  pushFinger(SDL_FINGERUP, 7, 0.9f, 0.5f);
  frame();
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 60);

  // The pointer's finger lifts where it is: the pointer goes up once, the made-up mouse adds
  // none.
  pushFinger(SDL_FINGERUP, 9, 0.7f, 0.5f);
  pushTouchMouse(SDL_MOUSEBUTTONUP, 210, 100);
  frame();
  EXPECT_TRUE(input.pointerWentUp());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 210);
  pushTouchMouse(SDL_MOUSEBUTTONDOWN, 30, 20);
  frame();
  EXPECT_FALSE(input.pointerWentDown());
}

}  // namespace
