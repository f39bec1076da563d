/*
 * Drives the station as a chain of callbacks: a step starts a move and names its successor in the
 * move's completion, so breaking one link stops everything after it. The chain pauses where the
 * child must act: `offer` and `dragBottle` attach `engine_drag` and return, and the drag's call
 * after a placement sets it going again. Both grids run through `offer`, told apart by a `Grid`
 * record and a static counter that the autoplay reads too. After the bottle and the covers the
 * next button is revealed, and `showRateUs` decides whether it can be pressed.
 */
#include "stations/engine/Engine.h"
#include "audio/VoiceGuide.h"
#include "audio/VoiceLines.h"
#include "shell/base/SceneCamera.h"
#include "shell/base/TruckInProgress.h"

#include <string>

#include "ads/MobAdsNetwork.h"
#include "ads/RatingPrompt.h"
#include "audio/SoundManager.h"
#include "platform/anim/Tweens.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/system/System.h"
#include "shell/base/GameManager.h"
#include "shell/base/LoadingStation.h"
#include "shell/base/PrefKeys.h"
#include "shell/base/SpriteButton.h"
#include "stations/common/Effects.h"
#include "stations/common/Glow.h"
#include "stations/common/Motion.h"
#include "stations/common/Names.h"
#include "stations/common/Sprites.h"
#include "stations/engine/engine_drag.h"

// Being static, these outlive the component, so a second visit would go on from the old counts if
// `start` did not reset them.
int Engine::partCounter = 0;
int Engine::engPartsCounter = 0;

// The op names are strings that callers outside the compiler's sight may use: `rotateBottle`
// invokes "stopWter" by its name, so a rename has to change both places.
PLAT_DEFINE_TYPE(Engine, t.field("grid2Check", &Engine::grid2Check)
                             .field("grid1Check", &Engine::grid1Check)
                             .field("rateUsBox", &Engine::rateUsBox)
                             .field("nextButton", &Engine::nextButton)
                             .state("partCounter", &Engine::partCounter)
                             .state("engPartsCounter", &Engine::engPartsCounter)
                             .op("afterRateus", &Engine::afterRateus)
                             .op("showRateUs", &Engine::showRateUs)
                             .op("showgrid2", &Engine::showgrid2)
                             .op("dragEngObjects", &Engine::dragEngObjects)
                             .op("grid2Out", &Engine::grid2Out)
                             .op("popUpOut", &Engine::popUpOut)
                             .op("showGrid1", &Engine::showGrid1)
                             .op("dragObjects", &Engine::dragObjects)
                             .op("showBottle", &Engine::showBottle)
                             .op("dragBottle", &Engine::dragBottle)
                             .op("rotateBottle", &Engine::rotateBottle)
                             .op("stopWter", &Engine::stopWter)
                             .op("bottleOut", &Engine::bottleOut)
                             .op("covers", &Engine::covers)
                             .op("nextBtn", &Engine::nextBtn)
                             .op("next", &Engine::next))

namespace {
// In seconds.
constexpr float kStep = 0.7f;  // the length of nearly every move of the chain

void show(plat::Object* o, bool on) {
  if (o) o->setActive(on);
}

// Starts or ends the glow of `part` and of its slot.
void glowOnOffer(const std::string& part, bool on) {
  // The part and its outline are separate objects, so both are switched together; a glow left on
  // either would point at a slot that is already filled.
  for (const std::string& owner : {part, station::outlineOf(part)}) {
    if (on)
      station::glowOn(owner);
    else
      station::glowOff(owner);
  }
}
}  // namespace

// Both counters are zeroed before the rating prompt is asked, because the prompt leads on to
// `afterRateus` and from there to the first `offer`, which counts up from 0.
void Engine::start() {
  scene_camera::setAspect();
  partCounter = 0;
  truck_in_progress::store("Engine");

  engPartsCounter = 0;
  RatingPrompt::Instance().ShowIfAllowed();
  if (auto* ads = MobAdsNetwork::instance) ads->HideBanner();
}

// The panel takes 1 s to grow to full size and only then does grid 2 slide in. The chain hangs on
// that tween, so without a "popup" object it does not go on from here.
void Engine::afterRateus() {
  show(grid1Check.get(), false);
  show(grid2Check.get(), true);
  if (plat::Object* popup = plat::find("popup"))
    plat::tweens().scale(popup, {1, 1, 1}, 1).ease(plat::Ease::InOutElastic).onComplete([this] {
      showgrid2();
    });
}

void Engine::showgrid2() {
  station::slide("grid2", kGrid2In, kStep, 0, plat::Ease::InOutBack, [this] { dragEngObjects(); });
}

// Runs thirteen times in a visit: once from `showgrid2`, then after each of the twelve placements.
// The last run offers nothing and leads to `grid2Out`.
void Engine::dragEngObjects() {
  offer({"engpart", &engPartsCounter, kGrid2Wiggle, true, "engine parts assembled", "grid2",
         &Engine::grid2Out});
}

void Engine::dragObjects() {
  offer({"part", &partCounter, kGrid1Wiggle, false, "end", "grid", &Engine::showBottle});
}

// The part on offer and its slot glow until the part is placed (the next call here).
void Engine::offer(const Grid& grid) {
  // Counting comes first, so n is the part to offer now and n - 1 the one just placed. From 0 the
  // first call offers part 1 with no glow to end; from 4 the call gives n = 5, ends the glow of
  // part 4 and offers part 5; n = 13 ends the glow of part 12 and falls through to the ending.
  const int n = ++*grid.counter;
  if (grid.logsCounter) plat::log(std::to_string(n));
  if (n > 1) glowOnOffer(station::numbered(grid.prefix, n - 1), false);
  if (n < 13) {
    if (plat::Object* part = plat::find(station::numbered(grid.prefix, n))) {
      // The drag is attached only when the part's turn comes, which is what keeps the later parts
      // from being moved early.
      part->add<engine_drag>();
      station::wiggle(part, grid.wiggle);
      station::fadeTo(station::spriteOf(part), station::kOpaque, kStep);
      glowOnOffer(part->name, true);
    }
    VoiceGuide::guide(voice_lines::kEngine);
    return;
  }
  plat::log(grid.endMessage);
  // `then` is copied into the callback because `grid` refers to a temporary of the caller, which
  // is gone long before the slide ends.
  station::slide(grid.panel, kGridOut, kStep, 0, plat::Ease::InOutBack,
                 [this, then = grid.then] { (this->*then)(); });
}

// grid 2 is already out there: the same move is a 0.7 s hold before the markers swap.
void Engine::grid2Out() {
  station::slide("grid2", kGridOut, kStep, 0, plat::Ease::InOutBack, [this] {
    show(grid1Check.get(), true);
    show(grid2Check.get(), false);
    popUpOut();
  });
}

void Engine::popUpOut() {
  station::slide("popup", kPopupOut, kStep, 0, plat::Ease::InOutBack, [this] { showGrid1(); });
}

void Engine::showGrid1() {
  station::slide("grid", kGrid1In, kStep, 0, plat::Ease::InOutBack, [this] { dragObjects(); });
}

// Reached as the `then` step of grid 1, once its panel has slid out.
void Engine::showBottle() {
  station::slide("bottle", kBottleIn, kStep, 0, plat::Ease::OutBounce, [this] { dragBottle(); });
}

// The bottle glows, and its outline shows where it goes before the child takes it.
void Engine::dragBottle() {
  plat::Object* bottle = plat::find("bottle");
  if (!bottle) return;
  bottle->add<engine_drag>();
  station::wiggle(bottle);
  station::glowOn("bottle");
  station::fadeTo(station::spriteOf(station::outlineOf("bottle")), station::kHalf, kStep);
  VoiceGuide::guide(voice_lines::kBottle);
}

// The drag calls this after it has set the bottle in place and cancelled its tweens. The tilt
// waits 0.3 s and takes 0.7 s, so the water starts 1 s after the call, and the invoke then leaves
// it running before `stopWter`.
void Engine::rotateBottle() {
  VoiceGuide::guide("");  // nothing to do until the next button
  plat::Object* bottle = plat::find("bottle");
  station::glowOff("bottle");
  station::fadeTo(station::spriteOf(station::outlineOf("bottle")), station::kClear, kStep);
  // The glow and the outline are ended before this check, so they go out even when there is no
  // bottle to tilt.
  if (!bottle) return;
  plat::tweens()
      .rotateLocal(bottle, {0, 0, 83}, kStep)
      .delay(0.3f)
      .ease(plat::Ease::InOutBack)
      .onComplete([this] {
        station::playEffect("water");
        if (auto* sm = SoundManager::instance) sm->PlayLoop(sm->watersound);
        invoke("stopWter", 1);
      });
}

// The looping sound and the water end first; the bottle turns upright after them and leaves only
// when that turn is complete.
void Engine::stopWter() {
  station::stopEffect("water");
  if (auto* sm = SoundManager::instance) sm->StopLoop();
  station::playEffect("hit4");
  station::playCheerUp();
  if (plat::Object* bottle = plat::find("bottle"))
    plat::tweens()
        .rotateLocal(bottle, {0, 0, 0}, kStep)
        .delay(0.3f)
        .ease(plat::Ease::InOutBack)
        .onComplete([this] { bottleOut(); });
}

void Engine::bottleOut() {
  station::slide("bottle", kBottleOut, kStep, 0, plat::Ease::InOutBack, [this] { covers(); });
}

// The delays stagger the four pieces: wire1 is done at 0.1 + 0.7 = 0.8 s, cover2 at 0.7 + 0.7 =
// 1.4 s. The next button hangs on cover2 because it ends last, so a piece added with a longer
// delay would have to take over that callback.
void Engine::covers() {
  const struct {
    const char* name;
    float delay;
  } growing[] = {{"wire1", 0.1f}, {"wire2", 0.3f}, {"cover1", 0.5f}, {"cover2", 0.7f}};
  for (const auto& g : growing) {
    plat::Object* o = plat::find(g.name);
    if (!o) continue;
    plat::Tween& t =
        plat::tweens().scale(o, {1, 1, 1}, kStep).delay(g.delay).ease(plat::Ease::OutElastic);
    // One side must be a std::string: comparing two `const char*` would compare addresses, not
    // text.
    if (g.name == std::string("cover2")) t.onComplete([this] { nextBtn(); });
  }
}

// The button grows in switched off: the rate-us gate, which its showing runs, decides whether
// it may be pressed, so not even a tap on the very first frame it shows gets past the gate.
void Engine::nextBtn() {
  setButtonEnabled(nextButton.get(), false);
  revealNextButton({1, 1, 1});
  VoiceGuide::guide(voice_lines::kNext);
}

// The visit is counted and stored before the network check, so a visit without a network moves the
// odd and even turns on as well. A count going from 4 to 5 shows the box and locks the button;
// from 5 to 6 it hides the box and frees the button. Without a network the button is freed
// whatever the count, since the box is not shown then.
void Engine::showRateUs() {
  GameManager& gm = GameManager::Instance();
  ++gm.currentaddnumber;
  plat::prefs().setInt(PrefKeys::rateUsCheck, gm.currentaddnumber);
  if (!plat::systemServices().networkReachable()) {
    plat::log("Error. Check internet connection!");
    show(rateUsBox.get(), false);
    show(nextButton.get(), true);
    setButtonEnabled(nextButton.get(), true);
    return;
  }
  if (plat::prefs().getInt(PrefKeys::rateUsCheck, 0) % 2 != 0) {
    plat::log(std::to_string(gm.currentaddnumber));
    setButtonEnabled(nextButton.get(), false);
    show(rateUsBox.get(), true);
  } else {
    show(rateUsBox.get(), false);
    setButtonEnabled(nextButton.get(), true);
  }
  plat::log("Network is ok!");
}

void Engine::next() {
  RatingPrompt::Instance().CountCustomEvent();
  plat::loadScene("TruckInterior");
}
