#pragma once
#include <string>

// The truck being built is never lost: as each station starts, the station and the choices
// made so far are stored under "TruckInProgress", so the back key, a closed window or a
// killed game leave it where it stood. Play on the title menu continues it at the start of
// that station; the showcase ends it.
namespace truck_in_progress {

// The stations a truck can be continued at, in the order they are built.
inline constexpr const char* kStations[] = {"TruckSide", "Engine", "TruckInterior", "Paint",
                                            "Decor"};

// Stores the truck as it stands now that `station` starts: the station and GameManager's
// five choices.
void store(const std::string& station);
// The scene Play goes to: the stored truck's station, with its choices put back into
// GameManager, or "TruckSide" for a new truck when none is stored. A stored value that
// cannot be read, or names no station, is dropped with a log line and a new truck begins.
std::string resume();
// The truck is finished: nothing is in progress any more.
void end();

}  // namespace truck_in_progress
