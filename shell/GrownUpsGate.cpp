/*
 * Asks for one digit by its written name before running a stored callback, with one such card at a
 * time. ask() puts the template on top and hands the callback to its component, while awake()
 * claims the shared instance pointer and deals the first question. Answer() then either takes the
 * callback out and runs it, or shakes the card and deals again. The right key, the close button
 * and the back key all end in close(), which sets closing and drops the callback. The pointer is
 * freed only when the object is destroyed.
 */
#include "shell/GrownUpsGate.h"

#include <string>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/anim/Tweens.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Type.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/TextLabel.h"
#include "platform/view/Canvas.h"
#include "shell/SpriteButton.h"

GrownUpsGate* GrownUpsGate::instance = nullptr;

PLAT_DEFINE_TYPE(GrownUpsGate, t.field("missSound", &GrownUpsGate::missSound)
                                   .op("Answer", &GrownUpsGate::Answer)
                                   .op("Close", &GrownUpsGate::Close))

namespace {
constexpr const char* kTemplate = "GrownUpsGate";
const char* const kWords[] = {"",     "one", "two",   "three", "four",
                              "five", "six", "seven", "eight", "nine"};
constexpr float kShakeOffset = 26;  // reference pixels
constexpr float kShakeStep = 0.06f;
constexpr int kShakeSteps = 6;  // an even count ends where it began
const bool registered = [] {
  plat::stateRegistry().add("GrownUpsGate.asked", [] {
    auto* gate = GrownUpsGate::showing();
    return nlohmann::json(gate ? gate->asked() : 0);
  });
  return true;
}();
}  // namespace

// A gate that is animating out still holds the instance pointer, so an ask made then, or from
// inside the guarded callback itself, returns nullptr and never runs its callback.
GrownUpsGate* GrownUpsGate::ask(std::function<void()> guarded) {
  if (instance) return nullptr;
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
  if (instance == this) instance = nullptr;
}

void GrownUpsGate::newQuestion() {
  auto& random = plat::random();
  std::vector<plat::Object*> keys;
  for (int n = 1; n <= 9; ++n)
    if (plat::Object* key = object().findChild("key" + std::to_string(n))) keys.push_back(key);
  // Read once, while the keys still stand where the template put them. Later questions reshuffle
  // this same list, so each place stays in it exactly once.
  if (places.empty())
    for (plat::Object* key : keys) places.push_back(key->localPosition);
  // The upper bound of range is exclusive: with nine places the first pass swaps slot 8 with one
  // of slots 0 to 8.
  for (size_t i = places.size(); i > 1; --i)
    std::swap(places[i - 1], places[random.range(0, static_cast<int>(i))]);
  for (size_t i = 0; i < keys.size() && i < places.size(); ++i) keys[i]->localPosition = places[i];
  int previous = answer;
  // The answer starts at 0, so the first draw passes; after a 7, another 7 is drawn again.
  do answer = random.range(1, 10);
  while (answer == previous);
  if (plat::Object* q = object().findChild("question"))
    if (auto* label = q->getInChildren<plat::TextLabel>())
      label->text = std::string("Touch the number ") + kWords[answer];
}

void GrownUpsGate::Answer(int digit) {
  if (closing) return;
  if (digit == answer) {
    // Moved out before close(), which clears the member and would lose the callback.
    auto run = std::move(guarded);
    guarded = nullptr;
    close();
    if (run) run();
    return;
  }
  if (auto* speaker = object().get<plat::AudioSource>()) speaker->playOneShot(missSound);
  shake();
  newQuestion();
}

void GrownUpsGate::Close() {
  if (!closing) close();
}

void GrownUpsGate::update() {
  if (!closing && plat::input().backWentDown()) close();
}

void GrownUpsGate::shake() {
  plat::Object* card = object().findChild("card");
  if (!card) return;
  plat::tweens().cancelAll(card);
  // A cancelled shake can leave the card off centre, and the next one would then swing around that
  // point.
  card->localPosition = {0, 0, card->localPosition.z};
  plat::tweens()
      .moveLocal(card, {kShakeOffset, 0, card->localPosition.z}, kShakeStep)
      .ease(plat::Ease::InOutSine)
      .repeat(kShakeSteps, plat::LoopKind::PingPong);
}

void GrownUpsGate::close() {
  closing = true;
  guarded = nullptr;
  float length = 0;
  if (plat::Object* card = object().findChild("card"))
    if (auto* anim = card->get<plat::Animator>()) {
      anim->setTrigger("Close");
      length = anim->currentStateLength();
    }
  // The object and the length are parameters, not captures: a coroutine keeps its parameters,
  // while the lambda's captures would be gone after the first wait.
  startRoutine([](plat::Object* gate, float length) -> plat::Routine {
    co_await plat::waitSeconds(length);
    gate->destroy();
  }(&object(), length));
}
