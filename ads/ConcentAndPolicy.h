#pragma once
#include "platform/core/TypeBuilder.h"

// The title scene's consent and privacy gate: until the privacy notice has been confirmed
// once, the menu's buttons stay off and advertising is not initialised, loaded or shown. The
// consent question on the notice records whether advertising may be personalised ("ConsentSet"
// 1 or 0); the answer is kept, shown on the notice ("consentAcceptChosen" or
// "consentDeclineChosen") and used once the notice is confirmed. Until a grown-up answers, the
// key stays absent and every ad request is non-personalised. Yes (personalised ads) asks the
// grown-ups' question first (GrownUpsGate). When this run cannot keep its preferences, the
// notice says so in one line ("storageNote").
class ConcentAndPolicy : public plat::Component {
  PLAT_COMPONENT(ConcentAndPolicy)
 public:
  plat::Handle<plat::Object> consentPanel;
  plat::Handle<plat::Object> privacyPanel;

  void start() override;

  // Bound to the panels' buttons.
  void Accept();
  void Decline();
  void ShowPrivacy();
  // Confirms the notice and starts the advertising; when the notice was opened from the
  // privacy information panel, the menu goes back to that panel instead of coming alive.
  void PrivacyOkay();

 private:
  void setMenuButtons(bool on);
  // Shows the stored answer on the consent question (none while unanswered).
  void showAnswer();
};
