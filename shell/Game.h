#pragma once
#include <string>

namespace plat {
class World;
}

// Brings up what lives for the whole run before the first scene loads: the game state, the
// stored sound setting, the
// back key's way home from every station (StationBack), the voice that says what to do
// (VoiceGuide) and, when the run starts somewhere
// other than the title menu (a development start), the run-long services the title scene
// would have made (the ad service and the music).
void startGame(plat::World& world, const std::string& firstScene);
