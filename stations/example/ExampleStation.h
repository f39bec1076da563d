#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"
#include "shell/base/LoadingStation.h"

// The smallest station, kept as the pattern for every station after it: on the object
// "ExampleStation", it starts under the loading cover; when the bar is full it offers part1
// (wiggling, its touch area fitted to a child's finger), and once part1 sits on its outline
// the common ending springs "next" up; pressing it goes back to the title menu.
class ExampleStation : public LoadingStation {
  PLAT_COMPONENT(ExampleStation)
 public:
  void start() override;
  void update() override;
  // Called by the part's drag once the part sits on its outline.
  void placed();

 private:
  void offerPart();
  void next();
};
