#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The title scene's consent and privacy gate: until the privacy notice has been confirmed
// once, the menu's buttons stay off and advertising is not initialised, loaded or shown. The
// consent question on the notice records whether advertising may be personalised ("ConsentSet"
// 1 or 0); the answer is kept, shown on the notice ("consentAcceptChosen" or
// "consentDeclineChosen") and used once the notice is confirmed. Until a grown-up answers, the
// key stays absent and every ad request is non-personalised. Yes (personalised ads) asks the
// grown-ups' question first (GrownUpsGate). When this run cannot keep its preferences, the
// notice says so in one line ("storageNote"). The gate leaves the menu under the notice to the
// scene: it only tells `menu` (by the messages the scene names) when the notice covers it and
// when the notice is confirmed.
class ConcentAndPolicy : public plat::Component {
  PLAT_COMPONENT(ConcentAndPolicy)
 public:
  plat::Handle<plat::Object> consentPanel;
  plat::Handle<plat::Object> privacyPanel;
  // The menu under the notice, and the operations it is sent: `onNoticeShown` when the notice
  // covers it, `onNoticeConfirmed` once a grown-up confirmed the notice. No menu: nothing sent.
  plat::Handle<plat::Object> menu;
  std::string onNoticeShown;
  std::string onNoticeConfirmed;

  void start() override;

  // Bound to the panels' buttons.
  void Accept();
  void Decline();
  void ShowPrivacy();
  // Confirms the notice and starts the advertising, then tells the menu.
  void PrivacyOkay();

 private:
  void tellMenu(const std::string& operation);
  // Shows the stored answer on the consent question (none while unanswered).
  void showAnswer();
};
