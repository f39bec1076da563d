#pragma once
#include <string>

// Particle bursts and cheer-ups: the station's answers to a success.
namespace station {

// A random cheer-up voice through the scene's sound service.
void playCheerUp();
// Plays the particle effect of the object `name`.
void playEffect(const std::string& name);
// Plays it only when it is neither emitting nor showing living particles.
void playEffectIfIdle(const std::string& name);
// Stops it if it is playing.
void stopEffect(const std::string& name);

}  // namespace station
