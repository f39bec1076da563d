#pragma once
// The chassis station in miniature: the station fixture with the controller's counters reset.
#include "stations/chassis/TruckSide.h"
#include "tests/support/StationFixture.h"

namespace chassis_test {

using testing_support::near;

class Station : public testing_support::StationFixture {
 protected:
  Station() : StationFixture(3.2f) {
    TruckSide::partCounter = TruckSide::frontParts = TruckSide::weldSpot = 0;
  }
  // Sends an operation by name to the controller, as a bound button or a callback does.
  void send(const std::string& op) { StationFixture::send("TruckSide", op); }
};

}  // namespace chassis_test
