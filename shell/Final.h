#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The final showcase, on the scene object "Final": dresses the scene's truck with the choices
// of the paint and decoration stations, sets its wheels turning and pops in two buttons, one
// home to the title menu and one straight into a new truck. Both forget the truck's choices.
// The finished truck is parked in the garage as the showcase starts.
class Final : public plat::Component {
  PLAT_COMPONENT(Final)
 public:
  void start() override;

 private:
  void home();
  void replay();
};
