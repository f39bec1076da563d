/*
 * Pages the group "Objs" through three stops. A press moves both counters, sets the buttons for
 * the time of the slide and starts a tween, whose end calls back by name to set the buttons for
 * the page reached. The counters stay each other's negative. The target comes from the page number
 * and the y stored by start(), so start() has to run before the first press.
 */
#include "shell/Sel.h"

#include "platform/anim/HashTween.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/system/System.h"
#include "shell/base/SpriteButton.h"
#include "stations/common/Sprites.h"

// The slide's end reaches nextBtnfalse and BackBtnfalse through these strings, so they must match
// the names passed to slideToPage.
PLAT_DEFINE_TYPE(Sel, t.field("F1Counter", &Sel::F1Counter)
                          .field("F2Counter", &Sel::F2Counter)
                          .op("NextBtn", &Sel::NextBtn)
                          .op("BackBtn", &Sel::BackBtn)
                          .op("nextBtnfalse", &Sel::nextBtnfalse)
                          .op("BackBtnfalse", &Sel::BackBtnfalse))

namespace {
constexpr plat::Color kDimmed{1, 1, 1, 0.4f};

void setButton(const char* name, bool on) {
  setButtonEnabled(name, on);
}
void look(const char* name, plat::Color c) {
  station::setColor(station::spriteOf(name), c);
}
}  // namespace

void Sel::start() {
  F1Counter = 0;
  F2Counter = 0;
  if (plat::Object* objs = plat::find("Objs")) firstPageY = objs->position().y;
  setButton("BackBtn", false);
  look("BackBtn", kDimmed);
}

void Sel::update() {
  plat::systemServices().setOrientation(plat::Orientation::LandscapeLeft);
}

void Sel::NextBtn() {
  if (F1Counter >= kLastPage) return;  // there is no page after the last
  ++F1Counter;
  --F2Counter;
  setButton("NextBtn", false);
  setButton("BackBtn", false);
  if (F1Counter == kLastPage) {
    plat::log("1");
    look("NextBtn", kDimmed);
  } else {
    // On the middle page the way back works during the slide; on the last page it waits for
    // nextBtnfalse.
    setButton("BackBtn", true);
    look("BackBtn", station::kOpaque);
  }
  slideToPage("nextBtnfalse");
}

void Sel::BackBtn() {
  if (F2Counter >= 0) return;  // nor one before the first
  --F1Counter;
  ++F2Counter;
  setButton("NextBtn", false);
  setButton("BackBtn", false);
  if (F2Counter == 0) {
    plat::log("1");
    look("BackBtn", kDimmed);
  } else {
    setButton("NextBtn", true);
    look("NextBtn", station::kOpaque);
  }
  slideToPage("BackBtnfalse");
}

void Sel::nextBtnfalse() {
  setButton("NextBtn", F1Counter != kLastPage);
  setButton("BackBtn", true);
}

void Sel::BackBtnfalse() {
  setButton("NextBtn", true);
  setButton("BackBtn", F2Counter != 0);
}

void Sel::slideToPage(const char* done) {
  plat::Object* objs = plat::find("Objs");
  if (!objs) return;
  // The running slide goes first, or two tweens would pull "Objs" towards different pages.
  plat::tweens().cancelAll(objs);
  // With page 0 at y 1, page 2 lies at 1 + 5 * 2 = 11.
  plat::HashTween::moveTo(objs, {{"y", firstPageY + kPageHeight * static_cast<float>(F1Counter)},
                                 {"time", 0.5f},
                                 {"easetype", "easeOutElastic"},
                                 {"oncomplete", done},
                                 {"oncompletetarget", &object()}});
}
