#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The way home from every station: the back key (Escape, the Android back key) in any scene
// other than the title menu "Main" loads "Main". The truck begun so far waits in the stored
// preferences (shell/base/TruckInProgress.h), so Play continues it. The title
// menu's own back key opens its exit dialog (Main). Sits on the surviving object
// "StationBack", made once for the run by startGame.
class StationBack : public plat::Component {
  PLAT_COMPONENT(StationBack)
 public:
  void update() override;
};
