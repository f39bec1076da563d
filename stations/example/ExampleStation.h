#pragma once
#include "platform/core/TypeBuilder.h"

// The smallest station, kept as the pattern for every station after it: on the object
// "ExampleStation", it offers part1, and once part1 sits on its outline the next button
// springs up; pressing it goes back to the title menu.
class ExampleStation : public plat::Component {
  PLAT_COMPONENT(ExampleStation)
 public:
  void start() override;
  // Called by the part's drag once the part sits on its outline.
  void placed();

 private:
  void next();
};
