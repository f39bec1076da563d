#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ads/RatingSettings.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The rating-prompt service: one object per run, made on first use and kept across scenes. It
// counts runs, custom events and play time in the stored preferences and, when its display
// rules allow, shows a star-rating popup (or the yes/no popup) on a canvas above all others.
// The engine station's chain continues through `Engine.afterRateus` once the prompt is over or
// was not needed.
class RatingPrompt : public plat::Component {
  PLAT_COMPONENT(RatingPrompt)
 public:
  // The service, a run-long singleton: made (and counted as a run) on the first call of a run,
  // on an object kept across scenes; made anew only when a new World runs.
  static RatingPrompt& Instance();
  // The service if it has been made, else nullptr.
  static RatingPrompt* existing() { return instance; }

  // Shows the popup if the display rules allow; otherwise continues the engine station.
  void ShowIfAllowed(std::function<void()> callback = {});
  // "NrOfEvents" + 1.
  void CountCustomEvent();

  // The popup's answers (called by the popup's components). Those that open the store page
  // (send with enough stars, yes) ask the grown-ups' question first.
  void starPressed(int k);
  void send();
  void notNow();
  void never();
  void yes();
  void no();
  void later();

  void awake() override;
  void onQuit() override;
  void onDestroy() override;

 private:
  static RatingPrompt* instance;
  bool loadSettings();
  void display();
  void setUpStarPopup();
  void close(bool continueEngine);
  plat::Routine closing(float length, bool continueEngine);
  void openStore();
  void sendNow();
  bool showing();

  std::optional<RatingSettings> settings;
  std::function<void()> callback;
  plat::Handle<plat::Object> canvas;
  plat::Handle<plat::Object> popup;
  bool enoughStars = false;
  bool closingNow = false;
};

// Continues the engine station: `afterRateus` on the object named "Engine".
void continueEngineStation();

// The root of a rating popup: its buttons send their answer here.
class RatingPopup : public plat::Component {
  PLAT_COMPONENT(RatingPopup)
 public:
  void Send() { RatingPrompt::Instance().send(); }
  void NotNow() { RatingPrompt::Instance().notNow(); }
  void Never() { RatingPrompt::Instance().never(); }
  void Yes() { RatingPrompt::Instance().yes(); }
  void No() { RatingPrompt::Instance().no(); }
  void Later() { RatingPrompt::Instance().later(); }
};

// A star of the star popup; its number is the integer after "_" in its object's name
// ("Star_3" is star 3). Its button sends `Pressed` to it.
class RatingStar : public plat::Component {
  PLAT_COMPONENT(RatingStar)
 public:
  void Pressed();
};
