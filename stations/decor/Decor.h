#pragma once
#include "platform/core/Handle.h"
#include "shell/base/LoadingStation.h"

// The decoration station's controller, on the scene object "Decor". A panel of choice
// buttons slides in and the child dresses the painted truck: windows, a sticker, rims and a
// tanker body that a rail brings in. Each pick goes into the game state and shows on the truck
// at once. Once a sticker, rims and a tanker are on and the grid switch has been pressed, the
// "next" button grows in; it leads to the showcase. Until then, a few seconds without a choice
// make the grid switch glow (there are more choices on the next page).
class Decor : public LoadingStation {
  PLAT_COMPONENT(Decor)
 public:
  plat::Handle<plat::Object> glass;     // the grid of window buttons
  plat::Handle<plat::Object> stickers;  // the grid of sticker buttons
  plat::Handle<plat::Object> tankers;   // the grid of tanker buttons (its children)
  int switchBtn = 1;                    // the grid shown: 1 windows, 2 stickers, 0 tankers
  bool check1 = false;                  // a sticker is chosen
  bool check2 = false;                  // rims are chosen
  bool check3 = false;                  // a tanker is fitted
  bool check4 = false;                  // the grid switch was pressed
  bool checkAll = false;                // "next" has been shown

  void start() override;
  void update() override;

  void glassBtns(int num);
  void stickerBtns(int num);
  void rimBtns(int num);
  void tankerBtns(int num);
  void switchGrid();

  static constexpr float kSwitchHintAfter = 4;  // seconds without a choice before the switch glows
  // Where the chain moves "Grid" and the tanker's "rail" (local positions). The art is drawn
  // around them; the layout test checks the scene and its layout against them.
  static constexpr plat::Vec3 kGridIn{4.09f, -0.48f, 1};
  static constexpr plat::Vec3 kRailIn{-5.5f, 2.47f, 1};
  static constexpr plat::Vec3 kRailOut{-8.6f, 2.47f, 1};  // where it also waits
  // The scale "next" grows to: as big as every station's next, for a child's finger.
  static constexpr plat::Vec3 kNextShown{1, 1, 1};

 private:
  // A choice was made: the switch's glow ends and the wait for it starts again.
  void chosen();
  // Pulses the halo behind the grid switch ("switchGlow"), or hides it.
  void glowSwitch(bool on);
  void fitTanker();
  void tankerFitted();
  void next();
  // The tanker buttons' press reaction, and their look faded to `look`.
  void setTankerButtons(bool on, plat::Color look);

  float idle = 0;        // seconds since the last choice, counted once the loading cover is gone
  bool glowing = false;  // the switch's halo pulses
};
