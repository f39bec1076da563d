#pragma once
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The engine station's controller, on the scene object "Engine". Once the rating-prompt
// service lets it go on (`afterRateus`), it runs the station as one chain: the "popup" panel
// and grid 2 come in, engpart1 to engpart12 are offered one at a time, grid 2 and the panel
// leave, grid 1 comes in with part1 to part12, the water bottle is poured, the wires and covers
// grow in and the "next" button springs up. Each offered part carries `engine_drag`, which
// calls back through `dragEngObjects`, `dragObjects` or `rotateBottle`. Beside the chain it
// runs the rate-us gate (`showRateUs`, bound in the scene) that may hold the next button
// until a grown-up answers the rate-us box.
class Engine : public plat::Component {
  PLAT_COMPONENT(Engine)
 public:
  // Class-wide progress, set to 0 when the scene starts: the grid-1 part most recently offered
  // (13 once all are placed) and the same for grid 2.
  static int partCounter;
  static int engPartsCounter;

  plat::Handle<plat::Object> grid2Check;  // shown while grid 2 is filled
  plat::Handle<plat::Object> grid1Check;  // shown from grid 1 on
  plat::Handle<plat::Object> rateUsBox;   // carries RateUs
  plat::Handle<plat::Object> nextButton;  // its sprite button is switched by the gate

  void start() override;

  // Started by the rating-prompt service once its popup is over or not due.
  void afterRateus();
  // The rate-us gate: counts the visit and shows the box on odd visits with a network.
  void showRateUs();
  // Offer the next part of grid 2 / grid 1, or end that grid; called by the chain first and
  // by engine_drag after each placement.
  void dragEngObjects();
  void dragObjects();
  // Called by engine_drag once the bottle lies in its drop zone.
  void rotateBottle();

  // Wiggle of the offered parts: grid 2 / grid 1 and the bottle.
  static constexpr float kGrid2Wiggle = 8;
  static constexpr float kGrid1Wiggle = 5;
  // Where the chain moves the panels and the bottle (local positions). The art is drawn
  // around them; the layout test checks the scene and its layout against them.
  static constexpr plat::Vec3 kGrid2In{-4.01f, -0.12f, 1};
  static constexpr plat::Vec3 kGrid1In{-4.02f, -0.12f, 1};
  static constexpr plat::Vec3 kGridOut{-7, -0.12f, 1};  // both grids wait here too
  static constexpr plat::Vec3 kPopupOut{10, 0, 1};
  static constexpr plat::Vec3 kBottleIn{3.53f, -0.13f, 1};
  static constexpr plat::Vec3 kBottleOut{7, -0.13f, 1};  // where it also waits

 private:
  void showgrid2();
  void grid2Out();
  void popUpOut();
  void showGrid1();
  void showBottle();
  void dragBottle();
  void stopWter();
  void bottleOut();
  void covers();
  void nextBtn();
  void next();

  // What tells the two grids apart for the offering routine they share.
  struct Grid {
    const char* prefix;  // part names: prefix + number
    int* counter;
    float wiggle;      // degrees
    bool logsCounter;  // grid 2 logs each new count
    const char* endMessage;
    const char* panel;  // moved out after the twelfth part
    void (Engine::*then)();
  };
  // Advances the grid's counter and offers prefix + counter, or, on the thirteenth call,
  // logs the end message and moves the panel out before the next step.
  void offer(const Grid& grid);
};
