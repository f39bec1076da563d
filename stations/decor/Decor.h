#pragma once
#include "platform/core/Handle.h"
#include "shell/LoadingStation.h"

// The decoration station's controller, on the scene object "Decor". A panel of choice
// buttons slides in and the child dresses the painted truck: windows, a sticker, rims and a
// tanker body that a rail brings in. Each pick goes into the game state and shows on the truck
// at once. Once a sticker, rims and a tanker are on and the grid switch has been pressed, the
// "next" button grows in; it leads to the showcase.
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

 private:
  void fitTanker();
  void tankerFitted();
  void next();
  // The tanker buttons' press reaction, and their look faded to `look`.
  void setTankerButtons(bool on, plat::Color look);
};
