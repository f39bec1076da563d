#pragma once
#include "platform/core/TypeBuilder.h"

// The title scene's consent and privacy gate: until the privacy notice has been confirmed
// once, the menu's buttons stay off and advertising is not initialised. The consent panel
// records whether advertising may be personalised.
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
  void PrivacyOkay();

 private:
  void setMenuButtons(bool on);
};
