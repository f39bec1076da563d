#include "shell/base/SpriteButton.h"

#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "platform/view/Canvas.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestComponents.h"

namespace {

using testing_support::Recorder;

class SpriteButtonTest : public testing_support::GameFixture {
 protected:
  SpriteButtonTest() {
    Recorder::journal.clear();
    receiver = w.create("receiver");
    receiver->add<Recorder>()->label = "rx";
    buttonObj = w.create("button");
    auto* s = buttonObj->add<plat::Sprite>();
    s->size = {2, 2};
    s->images = {"up", "down", "pressed"};
    s->image = "up";
    button = buttonObj->add<SpriteButton>();
    button->targetObject = receiver;
    button->TouchDown = "ping";
    button->TouchUp = "pingWith";
    button->buttonDownSprite = "down";
    button->buttonUpSprite = "up";
    button->buttonPressedSprite = "pressed";
    frame();  // start: the touch area and image ids are set up
  }
  int count(const std::string& e) {
    return std::count(Recorder::journal.begin(), Recorder::journal.end(), e);
  }
  std::string image() { return buttonObj->get<plat::Sprite>()->image; }
  plat::Object* receiver;
  plat::Object* buttonObj;
  SpriteButton* button;
};

TEST_F(SpriteButtonTest, PressGrowsSendsBothMessagesAndShrinksBack) {
  down({0.5f, 0.5f, 0});
  EXPECT_EQ(count("rx:ping"), 0);  // the down message waits for the 0.05 s scale-up
  seconds(0.05);
  EXPECT_EQ(count("rx:ping"), 1);
  EXPECT_NEAR(buttonObj->localScale.x, 1.1f, 1e-5);
  EXPECT_EQ(image(), "down");
  up();
  seconds(0.06);
  EXPECT_EQ(count("rx:ping"), 1);
  EXPECT_EQ(count("rx:ping 0"), 1);  // number 0: no argument; the int form gets 0
  EXPECT_NEAR(buttonObj->localScale.x, 1.0f, 1e-5);
  EXPECT_EQ(image(), "pressed");
  seconds(0.31);
  EXPECT_EQ(image(), "up");
  EXPECT_FALSE(button->isHandlingPress());
}

TEST_F(SpriteButtonTest, ObjectNumberTravelsWithTheMessages) {
  button->ObjectNumber = 3;
  button->targetScale = 1;  // no scale animation: the message comes in the frame of the press
  down({0, 0, 0});
  EXPECT_EQ(count("rx:ping"), 1);  // ping takes no argument: the plain form is called
  up();
  EXPECT_EQ(count("rx:ping 3"), 1);
}

TEST_F(SpriteButtonTest, LiftedElsewhereSendsOnlyTheDownMessage) {
  int ups = 0, downs = 0;
  button->ButtonUpEvent.subscribe([&](SpriteButton&) { ++ups; });
  button->ButtonDownEvent.subscribe([&](SpriteButton&) { ++downs; });
  down({0, 0, 0});
  seconds(0.1);
  move({5, 3, 0});  // slide off
  seconds(0.1);
  EXPECT_EQ(image(), "up");
  move({0.2f, 0.2f, 0});  // and back on
  seconds(0.1);
  EXPECT_EQ(image(), "down");
  move({5, 3, 0});
  seconds(0.1);
  up();
  seconds(0.5);
  EXPECT_EQ(count("rx:ping"), 1);
  EXPECT_EQ(count("rx:ping 0"), 0);
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 2);
  EXPECT_FALSE(button->isHandlingPress());
}

TEST_F(SpriteButtonTest, AVolumeInFrontTakesThePress) {
  auto* cover = w.create("cover");
  cover->localPosition = {0.8f, 0, -1};  // nearer the camera, over the right half
  cover->add<plat::BoxVolume>()->size = {1, 2, 0.2f};
  button->targetScale = 1;
  tap({0.8f, 0, 0});
  EXPECT_EQ(count("rx:ping"), 0);
  tap({-0.8f, 0, 0});
  EXPECT_EQ(count("rx:ping"), 1);
}

TEST_F(SpriteButtonTest, SwitchedOffButtonIgnoresPressesAndComesBackClean) {
  button->setEnabled(false);
  tap({0, 0, 0});
  seconds(0.2);
  EXPECT_EQ(count("rx:ping"), 0);
  EXPECT_NE(buttonObj->get<plat::BoxVolume>(), nullptr);  // still there, still visible
  button->setEnabled(true);
  button->targetScale = 1;
  tap({0, 0, 0});
  EXPECT_EQ(count("rx:ping"), 1);
}

TEST_F(SpriteButtonTest, HidingTheButtonMidPressNeverLeavesItStuck) {
  down({0, 0, 0});
  seconds(0.1);
  buttonObj->setActive(false);
  up();
  seconds(0.5);
  buttonObj->setActive(true);
  button->targetScale = 1;
  tap({0, 0, 0});
  EXPECT_EQ(count("rx:ping"), 2);
}

// A press cut short by its panel closing under the finger must not leave the button grown:
// the monkey left a title-menu button grown press after press until it covered the screen.
TEST_F(SpriteButtonTest, HidingTheButtonMidPressLeavesItAtItsOwnSize) {
  buttonObj->localScale = {0.8f, 0.8f, 1};
  for (int press = 0; press < 5; ++press) {
    down({0, 0, 0});
    seconds(0.1);
    EXPECT_NEAR(buttonObj->localScale.x, 0.88f, 1e-5);
    buttonObj->setActive(false);
    up();
    frame();
    buttonObj->setActive(true);
    EXPECT_NEAR(buttonObj->localScale.x, 0.8f, 1e-5) << "after press " << press;
  }
}

TEST_F(SpriteButtonTest, EmptySpriteNamesNeverChangeTheImage) {
  button->buttonDownSprite = button->buttonUpSprite = button->buttonPressedSprite = "";
  auto* other = w.create("other");
  other->add<plat::Sprite>()->images = {"a"};
  other->get<plat::Sprite>()->image = "mine";
  auto* b = other->add<SpriteButton>();
  b->targetScale = 1;
  frame();
  other->localPosition = {4, 0, 0};
  tap({4, 0, 0});
  seconds(0.5);
  EXPECT_EQ(other->get<plat::Sprite>()->image, "mine");
}

}  // namespace

namespace {

// A popup on a full-screen canvas is pressed where the canvas draws it, in front of the world.
TEST_F(SpriteButtonTest, ButtonOnACanvasTakesPressesWhereItIsDrawn) {
  auto* canvasObj = w.create("canvas");
  canvasObj->add<plat::Canvas>()->order = 2;  // 960 x 640 screen: half a reference pixel a pixel
  auto* onCanvas = w.create("popupButton", canvasObj);
  onCanvas->localPosition = {100, 0, 0};  // reference pixels right of the screen centre
  onCanvas->add<plat::Sprite>()->size = {100, 100};
  auto* b = onCanvas->add<SpriteButton>();
  b->targetObject = receiver;
  b->TouchUp = "ping";
  b->targetScale = 1;
  frame();
  // The world button at the centre is covered by nothing there...
  button->targetScale = 1;
  tap({0, 0, 0});
  EXPECT_EQ(count("rx:ping"), 1);
  // ...while the canvas button sits 50 pixels right of the centre, over the world point
  // 50 / 64 units to the right, which lies on the world button too: the canvas wins.
  tap({50.0f / 64.0f, 0, 0});
  EXPECT_EQ(count("rx:ping"), 2);
  EXPECT_EQ(count("rx:ping 0"), 1);  // the world button completed only the first press
}

}  // namespace
