#pragma once
#include <functional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The grown-ups' gate: before anything leaves the game or changes a grown-up setting, a card
// above everything asks for three numbers in order, each written as a word ("Touch seven, then
// two, then five"), over nine keys that show the digits 1 to 9 in a random order; a dot fills
// for each key touched so far. A grown-up reads it at a glance; a child who cannot read yet
// stays in the game. The third right key runs what the gate guards and closes the card. A
// wrong key ends the try: the card shakes gently and closes with nothing done, and the guarded
// buttons wait (GateTries: a short pause, and half a minute after three failed tries within a
// minute, shaking when touched). The big X or the back key closes the card with nothing done.
//
// The card is the template "GrownUpsGate": a canvas with this component on its root, the keys
// "key1" .. "key9" (key N shows and sends N; each try deals them anew over the places they
// stand at in the template), a "question" label, the dots "dot1" .. "dot3" and a "close"
// button. The dump shows the numbers asked, in order, as "GrownUpsGate.asked" ([] while no
// gate is open) and whether the guarded buttons are shut as "GrownUpsGate.shut".
class GrownUpsGate : public plat::Component {
  PLAT_COMPONENT(GrownUpsGate)
 public:
  static constexpr int kNumbers = 3;  // asked per try

  // Opens the gate; `guarded` runs once, only after the right answer. While a gate is open, or
  // while the guarded buttons wait after a failed try, another ask does nothing (the button
  // being pressed shakes while they wait). Returns the gate, or nullptr when none was opened.
  static GrownUpsGate* ask(std::function<void()> guarded);
  // The open gate (or the one closing), or nullptr.
  static GrownUpsGate* showing() { return instance; }
  // True while a gate is open or closing: the back key is its own then (it closes the gate),
  // not the menu's or the station's.
  static bool holdsBackKey() { return instance != nullptr; }

  plat::AudioClip missSound;  // the gentle answer to a wrong key

  // The numbers asked for in this try (1 to 9 each), in order.
  const std::vector<int>& asked() const { return numbers; }
  // How many of them have been touched.
  int touched() const { return done; }

  // Bound to the keys (with the digit they show) and to the close button.
  void Answer(int digit);
  void Close();

  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  static GrownUpsGate* instance;
  void newQuestion();
  void showDots();
  // Shakes the card; returns how long the shake lasts.
  float shake();
  // Closes the card after `after` seconds; a failed try is counted when it is gone.
  void close(float after = 0, bool failedTry = false);

  std::function<void()> guarded;
  std::vector<int> numbers;
  int done = 0;
  bool closing = false;
};
