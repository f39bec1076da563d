#pragma once

namespace plat {

class World;
struct Options;

// Sets up the machine's devices for a run: the sound device (silent when headless or when
// the machine has none; headless with --audio-out, the mix rendered into a file), whether URLs
// reach a browser (not when headless), and the
// `--offline` switch of network reachability.
void openDevices(World& world, const Options& options);

}  // namespace plat
