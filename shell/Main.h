#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The title menu: starts the music, wiggles the pointing hand, offers play, rate, the privacy
// information and the sound switch, and runs the exit dialog that the back key opens (with the
// menu dimmed behind it). It leaves the stored consent answer alone: that is the grown-ups' to
// give on the notice. What leaves the game or changes a grown-up setting (rate, privacy, the exit
// dialog's yes, the sound switch) first asks the grown-ups' question (GrownUpsGate). Where the
// scene asked for waits for its files, the button pressed pulses on the title until it loads.
class Main : public plat::Component {
  PLAT_COMPONENT(Main)
 public:
  // True while the back key may open the exit dialog.
  static bool exitcheck;

  plat::Handle<plat::Object> privacyBtnCheck;
  plat::Handle<plat::Object> PPBtn;

  // Where the exit dialog "exit" shows, and where it waits off screen (as the scene places it).
  static constexpr plat::Vec3 kExitShown{0, 0, 5};
  static constexpr plat::Vec3 kExitHidden{10, 0, 5};

  void start() override;
  void update() override;
  // Whether the privacy information panel is showing (the notice may be opened from it).
  bool privacyInfoOpen() const;

  // Bound to the scene's buttons.
  void Play();
  void openGarage();
  void Rate();
  void showBannerAd();
  void privacyBtn();
  void okBtn();
  void BtnYes();
  void BtnNo();
  // The sound switch "sound": turns the music and effects on or off.
  void SoundBtn();

  // Sent by the consent gate (ConcentAndPolicy): its notice covers the menu, so the menu and
  // the exit dialog wait.
  void noticeShown();
  // Sent by the consent gate once the notice is confirmed: the menu comes alive with its
  // banner, unless the notice was opened from the privacy information panel, which still holds
  // the menu.
  void noticeConfirmed();

 private:
  // Switches the ways into the game (play and the garage) on or off together.
  static void setPlayButtons(bool on);
  // The play buttons, rate, the privacy information and the sound switch, on or off together.
  static void setMenuButtons(bool on);
  // The open privacy information panel (what privacyBtn does once the grown-up answered).
  void openPrivacyInfo();
  // Shows the stored sound setting on the sound switch.
  void showSoundSetting();
  // Remembers the button that asked for another scene; while that load waits for the scene's
  // files (the browser's second package), the button pulses and the menu holds still.
  void leaveBy(const char* fallback);
  void showTheWait();

  plat::Handle<plat::Object> leavingBy_;
  bool waiting_ = false;
};
