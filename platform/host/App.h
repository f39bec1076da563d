#pragma once
#include <string>

namespace plat {

class World;
class Host;
struct Options;

// Runs frames on `host` until the game quits, `--frames` is reached or the script ends;
// then tells every component the application ends and saves the stored preferences.
// Returns the process exit code (1 when a script fails).
int runApp(World& world, Host& host, const Options& options);

// Sets up the world from the options: asset folder, seed, stored preferences (in the data
// folder, or in memory only for --autoplay without --data-dir) and the log: to the file of
// --log FILE, else to "trukko.log" in the data folder (the previous run's kept as
// "trukko.log.1"); stderr gets warnings and errors only, or every line with --log -.
// Returns "" or an error for the user.
std::string prepareWorld(World& world, const Options& options, const std::string& argv0);

}  // namespace plat
