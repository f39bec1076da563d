#pragma once
// Every key the game keeps stored preferences under, and the values of "FirstShow". Tests
// write the literal keys, so a change here shows as a change of the stored format.

namespace PrefKeys {
// int: 1 = agreed to personalised advertising, 0 = declined, written only by a grown-up's
// answer on the notice. Absent: not answered, ad requests are non-personalised.
inline constexpr char ConsentSet[] = "ConsentSet";
// int: absent or 0 = the privacy notice is not confirmed yet; 1 = confirmed.
inline constexpr char Privacy[] = "Privacy";
// int: 1 after the child pressed yes in the rate-us box; read by nothing.
inline constexpr char rated[] = "rated";
// int: copy of GameManager.currentaddnumber; an odd value shows the rate-us box.
inline constexpr char rateUsCheck[] = "rateUsCheck";
// int: runs that used the rating-prompt service since its popup was last displayed.
inline constexpr char NrOfSessions[] = "NrOfSessions";
// int: custom events counted since the rating popup was last displayed.
inline constexpr char NrOfEvents[] = "NrOfEvents";
// int: a FirstShowValue.
inline constexpr char FirstShow[] = "FirstShow";
// float: seconds of play over earlier runs since the rating popup was last displayed.
inline constexpr char TimeSinceStart[] = "TimeSinceStart";
// text: the serialised local date-time (ads/LocalClock.h) the real-time count began at.
inline constexpr char TimeSinceOpen[] = "TimeSinceOpen";
// text: the garage of finished trucks, a JSON list newest first (shell/base/ParkedTrucks.h).
inline constexpr char Garage[] = "Garage";
// int: the grown-ups' sound setting; 1 or absent = music and effects on, 0 = silent.
inline constexpr char SoundOn[] = "SoundOn";
// text: the truck being built, a JSON object of the station it reached and the choices made
// so far (shell/base/TruckInProgress.h); absent when no truck is in progress.
inline constexpr char TruckInProgress[] = "TruckInProgress";
}  // namespace PrefKeys

// What "FirstShow" holds; absent reads as NeverShown.
namespace FirstShowValue {
inline constexpr int NeverShown = 0;  // the first-show rules apply
inline constexpr int Postponed = 1;   // displayed at least once: the postpone rules apply
inline constexpr int Done = 2;        // never display again (2 or more)
}  // namespace FirstShowValue
