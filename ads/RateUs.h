#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The engine station's rate-us box: yes asks the grown-ups' question, then records the rating
// and opens the store page; no closes the box; both let the child go on to the next button.
class RateUs : public plat::Component {
  PLAT_COMPONENT(RateUs)
 public:
  plat::Handle<plat::Object> rateUsBox;
  plat::Handle<plat::Object> nextBtn;

  void BtnYes();
  void BtnNo();
};
