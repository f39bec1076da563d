#pragma once
#include <functional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/TypeBuilder.h"

// The grown-ups' gate: before anything leaves the game or changes a grown-up setting, a card
// above everything asks "Touch the number seven" (the number written as a word) over nine
// keys that show the digits 1 to 9 in a random order. A grown-up reads it at a glance; a
// child who cannot read yet stays in the game. The right key runs what the gate guards and
// closes the card; a wrong one shakes the card gently and asks anew (new number, new order);
// the big X or the back key closes it with nothing done.
//
// The card is the template "GrownUpsGate": a canvas with this component on its root, the keys
// "key1" .. "key9" (key N shows and sends N; each question deals them anew over the places
// they stand at in the template), a "question" label and a "close" button. The dump shows
// the number asked as "GrownUpsGate.asked" (0 while no gate is open).
class GrownUpsGate : public plat::Component {
  PLAT_COMPONENT(GrownUpsGate)
 public:
  // Opens the gate; `guarded` runs once, only after the right answer. While a gate is open,
  // another ask does nothing. Returns the gate, or nullptr when none was opened.
  static GrownUpsGate* ask(std::function<void()> guarded);
  // The open gate (or the one closing), or nullptr.
  static GrownUpsGate* showing() { return instance; }
  // True while a gate is open or closing: the back key is its own then (it closes the gate),
  // not the menu's or the station's.
  static bool holdsBackKey() { return instance != nullptr; }

  plat::AudioClip missSound;  // the gentle answer to a wrong key

  // The number asked for now (1 to 9).
  int asked() const { return answer; }

  // Bound to the keys (with the digit they show) and to the close button.
  void Answer(int digit);
  void Close();

  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  static GrownUpsGate* instance;
  void newQuestion();
  void shake();
  void close();

  std::function<void()> guarded;
  int answer = 0;
  std::vector<plat::Vec3> places;  // where the keys stand, in the template's order
  bool closing = false;
};
