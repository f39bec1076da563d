#pragma once
#include "platform/core/TypeBuilder.h"

// The way home from every station: the back key (Escape, the Android back key) in any scene
// other than the title menu "Main" drops the truck begun so far and loads "Main". The title
// menu's own back key opens its exit dialog (Main). Sits on the surviving object
// "StationBack", made once for the run by startGame.
class StationBack : public plat::Component {
  PLAT_COMPONENT(StationBack)
 public:
  void update() override;
};
