#pragma once

// The run-long game state: the truck choices made at the paint and decoration stations,
// read by the final showcase, and how often the engine station's rate-us gate has run.
// One of the game's few run-long singletons: one instance per run, created on first access
// (Instance()) and never destroyed, so it outlives every World; nothing is saved.
class GameManager {
 public:
  static GameManager& Instance();

  int truck_bodycolor = 0;
  int truck_window = 0;
  int truck_sticker = 0;
  int truck_rim = 0;
  int truck_tanker = 0;
  int currentaddnumber = 0;

  // Sets the five truck choices back to 0 for the next truck.
  void resetTruckChoices();

 private:
  GameManager() = default;
};
