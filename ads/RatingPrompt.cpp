/*
 * Decides when to ask for a rating, shows the popup and carries out the answer, with its counters
 * and times kept in the preferences. ShowIfAllowed either builds the popup or sends the engine
 * station on at once. Every answer that is acted on goes through close(), whose routine waits out
 * the animation, runs the callback and removes the canvas. Until that is done, closingNow makes
 * further presses do nothing. One instance is kept across scenes, while the popup is not, so the
 * code checks showing() before using it.
 */
#include "ads/RatingPrompt.h"

#include <algorithm>
#include <limits>

#include "ads/LocalClock.h"
#include "ads/StorePage.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tweens.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/TextLabel.h"
#include "platform/system/System.h"
#include "platform/view/Canvas.h"
#include "platform/view/Screen.h"
#include "shell/base/GrownUpsGate.h"
#include "shell/base/PrefKeys.h"
#include "shell/base/SpriteButton.h"

RatingPrompt* RatingPrompt::instance = nullptr;

PLAT_DEFINE_TYPE(RatingPrompt, (void)t)
PLAT_DEFINE_TYPE(RatingPopup, t.op("Send", &RatingPopup::Send)
                                  .op("NotNow", &RatingPopup::NotNow)
                                  .op("Never", &RatingPopup::Never)
                                  .op("Yes", &RatingPopup::Yes)
                                  .op("No", &RatingPopup::No)
                                  .op("Later", &RatingPopup::Later))
PLAT_DEFINE_TYPE(RatingStar, t.op("Pressed", &RatingStar::Pressed))

namespace {
constexpr const char* kSettingsPath = "/settings/rating.json";
constexpr int kStars = 5;
}  // namespace

void continueEngineStation() {
  // Without an object of this name in the scene, nothing is sent.
  if (plat::Object* engine = plat::find("Engine")) engine->sendMessage("afterRateus");
}

namespace {
// Adds one to a stored counter; a counter at the largest int stays there.
void countUp(const char* key) {
  int n = plat::prefs().getInt(key);
  if (n < std::numeric_limits<int>::max()) plat::prefs().setInt(key, n + 1);
}
}  // namespace

RatingPrompt& RatingPrompt::Instance() {
  // Relies on add() running awake() at once, because that is where `instance` is set.
  if (!instance) plat::World::current().create("RatingPrompt")->add<RatingPrompt>();
  return *instance;
}

void RatingPrompt::awake() {
  instance = this;
  object().keepAcrossScenes();
  auto& prefs = plat::prefs();
  // Counted when the prompt is created, not each time it is asked to show.
  countUp(PrefKeys::NrOfSessions);
  // An unreadable moment counts as absent and is written anew.
  if (!parseLocalTime(prefs.getString(PrefKeys::TimeSinceOpen)))
    prefs.setString(PrefKeys::TimeSinceOpen, std::to_string(localNow()));
}

void RatingPrompt::onDestroy() {
  if (instance == this) instance = nullptr;
}

void RatingPrompt::onQuit() {
  auto& prefs = plat::prefs();
  // Adds this run to the total of earlier ones: 100 stored seconds and a run of 50 give 150.
  prefs.setFloat(PrefKeys::TimeSinceStart, prefs.getFloat(PrefKeys::TimeSinceStart) +
                                               static_cast<float>(plat::time().realTime));
}

void RatingPrompt::CountCustomEvent() {
  countUp(PrefKeys::NrOfEvents);
}

bool RatingPrompt::loadSettings() {
  if (settings) return true;
  std::string error;
  // Once read, the settings are kept for the run. A failed read leaves them empty, so the next
  // call tries again and warns again.
  settings = loadRatingSettings(world().assetDir + kSettingsPath, error);
  if (!settings) plat::World::current().log.warn("rating popup is not set up: " + error);
  return settings.has_value();
}

void RatingPrompt::ShowIfAllowed(std::function<void()> cb) {
  // Without settings the prompt cannot be shown; the station goes on as when it is not due.
  if (!loadSettings()) {
    continueEngineStation();
    return;
  }
  callback = std::move(cb);
  // The stored total lacks the current run, which onQuit() adds, so the run's own time is passed
  // beside it. A popup still on screen rules out a second one.
  if (!showing() && mayDisplay(*settings, plat::prefs(), plat::time().realTime, localNow()))
    display();
  else
    continueEngineStation();
}

void RatingPrompt::display() {
  auto& prefs = plat::prefs();
  // Written before the popup exists, so leaving it unanswered already counts as postponed.
  // Sending, never, yes and no change it to Done; notNow and later leave it as it is.
  prefs.setInt(PrefKeys::FirstShow, FirstShowValue::Postponed);
  prefs.setInt(PrefKeys::NrOfEvents, 0);
  prefs.setInt(PrefKeys::NrOfSessions, 0);
  prefs.setFloat(PrefKeys::TimeSinceStart, 0);
  prefs.setString(PrefKeys::TimeSinceOpen, std::to_string(localNow()));

  canvas = plat::instantiateOnTop(world(), settings->canvasTemplate);
  // The station is sent on even when the popup cannot be built; otherwise it would wait for an
  // answer nobody can give.
  if (!canvas) return continueEngineStation();
  // Created under the canvas, which is why closing() destroys only the canvas.
  popup = world().instantiate(settings->popupTemplate, canvas.get());
  if (!popup) return continueEngineStation();
  setUpStarPopup();
}

namespace {
// Puts `text` on the button's label, or hides the button when the text is empty.
void label(plat::Object* popup, const char* name, const std::string& text) {
  plat::Object* o = popup->findChild(name);
  // A template may lack some of these children, so one set of calls serves both the star popup and
  // the yes/no popup.
  if (!o) return;
  if (text.empty()) return o->setActive(false);
  if (auto* l = o->getInChildren<plat::TextLabel>()) l->text = text;
}
}  // namespace

void RatingPrompt::setUpStarPopup() {
  // The prompt outlives its popups, so the result of an earlier one has to be cleared.
  enoughStars = false;
  label(popup.get(), "mainText", settings->mainText);
  label(popup.get(), "send", settings->sendText);
  label(popup.get(), "notNow", settings->notNowText);
  label(popup.get(), "never", settings->neverText);
  label(popup.get(), "yes", settings->yesText);
  label(popup.get(), "no", settings->noText);
  label(popup.get(), "later", settings->laterText);
  // Stays off until starPressed() has a choice to send.
  setButtonEnabled(popup->findChild("send"), false);
  for (int i = 0; i < kStars; ++i)
    if (plat::Object* star = popup->findChild("Star_" + std::to_string(i)))
      if (plat::Object* fill = star->findChild("fill")) fill->setActive(false);
}

void RatingStar::Pressed() {
  const std::string& n = object().name;
  size_t bar = n.rfind('_');
  if (bar == std::string::npos) return;
  // The digits after the last underscore are the index, so "Star_3" gives 3; a name without an
  // underscore is ignored above.
  RatingPrompt::Instance().starPressed(std::atoi(n.c_str() + bar + 1));
}

void RatingPrompt::starPressed(int k) {
  if (!showing() || closingNow) return;
  for (int i = 0; i < kStars; ++i)
    if (plat::Object* star = popup->findChild("Star_" + std::to_string(i)))
      if (plat::Object* fill = star->findChild("fill")) fill->setActive(i <= k);
  // k counts from 0: with minStars at 4, star 3 is the fourth and is enough, star 2 is not.
  enoughStars = k + 1 >= settings->minStars;
  // Any choice can be sent, even one with too few stars; it then closes the popup without opening
  // the store.
  setButtonEnabled(popup->findChild("send"), true);
}

bool RatingPrompt::showing() {
  // The popup lives in the scene: a scene load may have taken it away.
  if (canvas.expired()) canvas = popup = nullptr, closingNow = false;
  return popup.get() != nullptr;
}

void RatingPrompt::openStore() {
  openStorePage(settings->storeId);
}

// A send that opens the store page asks the grown-ups first; until they answer the popup stays.
void RatingPrompt::send() {
  if (!showing() || closingNow) return;
  if (!enoughStars) return sendNow();
  GrownUpsGate::ask([this] {
    // Checked again because the popup may have been answered or lost to a scene load while the
    // question was open.
    if (showing() && !closingNow) sendNow();
  });
}

void RatingPrompt::sendNow() {
  // False because the station is continued below without waiting for the animation; true would
  // send it the message twice.
  close(false);
  plat::prefs().setInt(PrefKeys::FirstShow, FirstShowValue::Done);
  if (enoughStars) openStore();
  continueEngineStation();
}

void RatingPrompt::notNow() {
  if (!showing() || closingNow) return;
  close(false);
  continueEngineStation();
}

void RatingPrompt::never() {
  if (!showing() || closingNow) return;
  close(false);
  plat::prefs().setInt(PrefKeys::FirstShow, FirstShowValue::Done);
  continueEngineStation();
}

// The yes/no popup continues the engine station once it has closed, so the station never
// stays waiting for a chain that nothing starts.
void RatingPrompt::yes() {
  if (!showing() || closingNow) return;
  GrownUpsGate::ask([this] {
    if (!showing() || closingNow) return;
    close(true);
    plat::prefs().setInt(PrefKeys::FirstShow, FirstShowValue::Done);
    openStore();
  });
}

void RatingPrompt::no() {
  if (!showing() || closingNow) return;
  close(true);
  plat::prefs().setInt(PrefKeys::FirstShow, FirstShowValue::Done);
}

void RatingPrompt::later() {
  if (!showing() || closingNow) return;
  close(true);
}

// Callers must have checked showing(), as the popup is used here without a test.
void RatingPrompt::close(bool continueEngine) {
  closingNow = true;
  float length = 0;
  if (auto* anim = popup->get<plat::Animator>()) {
    anim->setTrigger("Close");
    length = anim->currentStateLength();
  }
  startRoutine(closing(length, continueEngine));
}

plat::Routine RatingPrompt::closing(float length, bool continueEngine) {
  co_await plat::waitSeconds(length);
  if (callback) {
    // Emptied before the call, so the callback runs once and a new one set from inside it is not
    // wiped out.
    auto cb = std::move(callback);
    callback = nullptr;
    cb();
  }
  if (continueEngine) continueEngineStation();
  co_await plat::waitSeconds(0.1);
  // A scene load during the waits may have removed the canvas already.
  if (showing()) canvas->destroy();
  canvas = popup = nullptr;
  closingNow = false;
}
