#pragma once
#include <nlohmann/json.hpp>

namespace plat {

class World;

// Everything observable about the running game as one JSON object: scene, frame, time,
// objects (path, name, tag, active, transforms, sprite, text, particles, touch area or
// trigger, components),
// camera, state (registered class-wide counters and run-long fields), prefs and log.
nlohmann::json dumpWorld(const World& world);

}  // namespace plat
