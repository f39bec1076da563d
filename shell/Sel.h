#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// A three-page vertical carousel: the group "Objs" slides one page (5 units) up on "NextBtn"
// and down on "BackBtn"; each button switches itself off, dimmed, at its end. While it lives
// it holds the screen in landscape. Every slide ends on a page position, wherever "Objs"
// stood when the button was pressed (a press during a slide aims at the page, not 5 units
// from the point reached).
class Sel : public plat::Component {
  PLAT_COMPONENT(Sel)
 public:
  int F1Counter = 0;  // the page, counted up: 0, 1, 2
  int F2Counter = 0;  // the same counted down: 0, -1, -2

  static constexpr int kLastPage = 2;
  static constexpr float kPageHeight = 5;

  void start() override;
  void update() override;

  void NextBtn();
  void BackBtn();

 private:
  void nextBtnfalse();
  void BackBtnfalse();
  // Slides "Objs" to the world y of the current page, then `done` by name.
  void slideToPage(const char* done);

  float firstPageY = 0;  // the world y of "Objs" on page 0
};
