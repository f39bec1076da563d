/*
 * Puts a number-reading question between a button and the action it guards. ask() builds the card
 * from its template and hands it the action; awake() claims the instance slot and draws the
 * question, and key touches reach Answer(). The last right key, a wrong key, the close button and
 * the back key all end in close(), which sets closing at once and destroys the object later from a
 * routine. onDestroy() frees the slot, and until then another ask is refused.
 */
#include "shell/base/GrownUpsGate.h"

#include <string>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/anim/Tweens.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Type.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLabel.h"
#include "platform/view/Canvas.h"
#include "shell/base/GateTries.h"
#include "shell/base/SpriteButton.h"

GrownUpsGate* GrownUpsGate::instance = nullptr;

PLAT_DEFINE_TYPE(GrownUpsGate, t.field("missSound", &GrownUpsGate::missSound)
                                   .op("Answer", &GrownUpsGate::Answer)
                                   .op("Close", &GrownUpsGate::Close))

namespace {
constexpr const char* kTemplate = "GrownUpsGate";
const char* const kWords[] = {"",     "one", "two",   "three", "four",
                              "five", "six", "seven", "eight", "nine"};
constexpr const char* kDotEmpty = "UI/gate_dot";
constexpr const char* kDotTouched = "UI/gate_dot_on";
constexpr float kShakeOffset = 26;  // reference pixels
constexpr float kShakeStep = 0.06f;
constexpr int kShakeSteps = 6;  // an even count ends where it began

GateTries& tries() {
  return plat::World::current().service<GateTries>();
}

double now() {
  return plat::time().realTime;
}

const bool registered = [] {
  plat::stateRegistry().add("GrownUpsGate.asked", [] {
    auto* gate = GrownUpsGate::showing();
    return gate ? nlohmann::json(gate->asked()) : nlohmann::json::array();
  });
  plat::stateRegistry().add("GrownUpsGate.shut", [] { return tries().shut(now()); });
  return true;
}();
}  // namespace

GrownUpsGate* GrownUpsGate::ask(std::function<void()> guarded) {
  if (instance) return nullptr;
  if (!tries().mayTry(now())) {
    // sending() is null unless the ask came from inside a button's message; then nothing shakes
    // and the ask is just refused.
    if (SpriteButton* button = SpriteButton::sending()) tries().shake(button->object(), now());
    return nullptr;
  }
  plat::Object* top = plat::instantiateOnTop(plat::World::current(), kTemplate);
  GrownUpsGate* gate = top ? top->get<GrownUpsGate>() : nullptr;
  if (!gate) {
    // Without its card the gate stays shut: nothing guarded may run unasked.
    if (top) top->destroy();
    plat::World::current().log.warn("grown-ups' gate: template " + std::string(kTemplate) +
                                    " has no GrownUpsGate");
    return nullptr;
  }
  gate->guarded = std::move(guarded);
  return gate;
}

void GrownUpsGate::awake() {
  if (!instance) instance = this;
  newQuestion();
}

void GrownUpsGate::onDestroy() {
  // A gate that never got the slot must not empty it for the one that holds it.
  if (instance == this) instance = nullptr;
}

// Deals the keys over their places and draws the numbers; each is drawn on its own, so every
// try a random finger makes succeeds with a chance of 1 in 9 x 9 x 9.
void GrownUpsGate::newQuestion() {
  auto& random = plat::random();
  std::vector<plat::Object*> keys;
  std::vector<plat::Vec3> places;
  for (int n = 1; n <= 9; ++n)
    if (plat::Object* key = object().findChild("key" + std::to_string(n))) {
      keys.push_back(key);
      places.push_back(key->localPosition);
    }
  // Shuffles from the back: with nine places, i runs from 9 down to 2 and place i - 1 swaps with
  // one of 0 to i - 1, as range() leaves out its upper bound.
  for (size_t i = places.size(); i > 1; --i)
    std::swap(places[i - 1], places[random.range(0, static_cast<int>(i))]);
  for (size_t i = 0; i < keys.size(); ++i) keys[i]->localPosition = places[i];
  numbers.clear();
  // Draws 1 to 9, and a number may come twice, as in 7, 7, 2.
  for (int i = 0; i < kNumbers; ++i) numbers.push_back(random.range(1, 10));
  done = 0;
  if (plat::Object* q = object().findChild("question"))
    if (auto* label = q->getInChildren<plat::TextLabel>()) {
      label->text = std::string("Touch ") + kWords[numbers[0]];
      for (int i = 1; i < kNumbers; ++i)
        label->text += std::string(",\nthen ") + kWords[numbers[i]];
    }
  showDots();
}

void GrownUpsGate::showDots() {
  for (int i = 1; i <= kNumbers; ++i)
    if (plat::Object* dot = object().findChild("dot" + std::to_string(i)))
      if (auto* sprite = dot->get<plat::Sprite>())
        sprite->image = i <= done ? kDotTouched : kDotEmpty;
}

void GrownUpsGate::Answer(int digit) {
  // Needed before the lookup below: after the third right key done is 3, one past the last number.
  if (closing) return;
  if (digit == numbers[done]) {
    ++done;
    showDots();
    if (done < kNumbers) return;
    // Taken out first because close() clears guarded; the action runs once the gate has begun to
    // close.
    auto run = std::move(guarded);
    guarded = nullptr;
    close();
    if (run) run();
    return;
  }
  if (auto* speaker = object().get<plat::AudioSource>()) speaker->playOneShot(missSound);
  // The time shake() returns, 6 x 0.06 = 0.36 s, holds back the closing animation until the card
  // is still.
  close(shake(), true);
}

void GrownUpsGate::Close() {
  if (!closing) close();
}

void GrownUpsGate::update() {
  if (!closing && plat::input().backWentDown()) close();
}

float GrownUpsGate::shake() {
  plat::Object* card = object().findChild("card");
  if (!card) return 0;
  // An older tween would fight the new one, and the card must start at x = 0 for the ping-pong to
  // end there.
  plat::tweens().cancelAll(card);
  card->localPosition = {0, 0, card->localPosition.z};
  plat::tweens()
      .moveLocal(card, {kShakeOffset, 0, card->localPosition.z}, kShakeStep)
      .ease(plat::Ease::InOutSine)
      .repeat(kShakeSteps, plat::LoopKind::PingPong);
  return kShakeStep * kShakeSteps;
}

// Callers check closing first; a second call would start a second routine.
void GrownUpsGate::close(float after, bool failedTry) {
  closing = true;
  guarded = nullptr;
  // The values go in as parameters because a coroutine keeps its own copies of those, while
  // captures would go with the temporary lambda before the waits are over.
  startRoutine([](GrownUpsGate* gate, float after, bool failedTry) -> plat::Routine {
    if (after > 0) co_await plat::waitSeconds(after);
    float length = 0;
    if (plat::Object* card = gate->object().findChild("card"))
      if (auto* anim = card->get<plat::Animator>()) {
        anim->setTrigger("Close");
        length = anim->currentStateLength();
      }
    co_await plat::waitSeconds(length);
    if (failedTry) tries().failed(now());
    gate->object().destroy();
  }(this, after, failedTry));
}
